// BuildSettingsFuzz: the build settings file, and the request limits taken from it.
#include "FuzzSupport.h"
#include "platform/core/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = qb::fuzz::writeInput("settings.json", data, size).string();
    try {
        qb::BuildSettings::load(path).httpLimits();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
