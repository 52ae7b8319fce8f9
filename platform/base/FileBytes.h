// FileBytes: a file read whole up to a cap, so no file or device can fill the memory.
#pragma once

#include <cstddef>
#include <string>

namespace qb {

// The largest file the game reads from disk as input (scenes, templates, skeletons, clips,
// scripts, build settings, the texts table): a larger one is refused.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{32} << 20;  // 32 MiB

enum class FileRead { Ok, Missing, TooLarge };

// Reads the file into out, in blocks and at most one byte past maxBytes, so a device without an
// end (/dev/zero) stops there too. Missing: it cannot be opened or read.
FileRead readFileBytes(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace qb
