// HouseInterListFuzz: the list of house interstitial promotions from the ad-management server.
#include "ads/customads/NativeCustomInterstitial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    NativeCustomList::parseList(std::string(reinterpret_cast<const char*>(data), size),
                                NativeCustomInterstitial::kListKey, why);
    return 0;
}
