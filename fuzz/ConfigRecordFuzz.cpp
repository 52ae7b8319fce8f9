// ConfigRecordFuzz: the app-configuration record as the ad-management server sends it.
#include "ads/GetData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    GetData::parseRecord(std::string(reinterpret_cast<const char*>(data), size), why);
    return 0;
}
