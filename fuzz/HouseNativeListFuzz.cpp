// HouseNativeListFuzz: the list of house native promotions from the ad-management server.
#include "ads/customads/NativeCustomNative.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    NativeCustomList::parseList(std::string(reinterpret_cast<const char*>(data), size),
                                NativeCustomNative::kListKey, why);
    return 0;
}
