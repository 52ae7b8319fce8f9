// FileBytes: the capped reader.
#include "platform/base/FileBytes.h"

#include <fstream>

namespace qb {

// Appends blocks of up to 64 KiB until input ends or out exceeds maxBytes; a file of exactly
// maxBytes is Ok, while TooLarge leaves the part already read in out.
FileRead readFileBytes(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Missing;
    char block[1 << 16];
    while (out.size() <= maxBytes && in.read(block, sizeof block).gcount() > 0)
        out.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return FileRead::Missing;
    return out.size() > maxBytes ? FileRead::TooLarge : FileRead::Ok;
}

}  // namespace qb
