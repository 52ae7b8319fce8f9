// GameListFuzz: the list of the maker's games from the second server.
#include "ads/DataInter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    DataInter::parseRoot(std::string(reinterpret_cast<const char*>(data), size), why);
    return 0;
}
