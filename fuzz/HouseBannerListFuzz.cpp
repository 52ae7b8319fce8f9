// HouseBannerListFuzz: the list of house banner promotions from the ad-management server.
#include "ads/customads/NativeCustomBanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    NativeCustomList::parseList(std::string(reinterpret_cast<const char*>(data), size),
                                NativeCustomBanner::kListKey, why);
    return 0;
}
