// BuildSettings: reading and checking the settings file.
#include "platform/core/BuildSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/JsonText.h"

namespace qb {

namespace {

// Past a day a time is a typo, and it would overflow the clocks' integer ticks; a byte cap past
// 1 GiB would let one response take the memory.
constexpr double kMaxSeconds = 86400;
constexpr double kMaxBytes = 1 << 30;
// curl counts timeouts in whole milliseconds, and 0 would mean none at all.
constexpr double kMinTimeout = 0.001;

}  // namespace

BuildSettings BuildSettings::load(const std::string& path) {
    BuildSettings s;
    if (path.empty()) return s;
    std::string why;
    const nlohmann::json j = readJsonFile(path, why).value_or(nlohmann::json());
    if (!why.empty()) throw std::runtime_error(path + ": " + why);
    if (!j.is_object()) throw std::runtime_error(path + ": the settings file is not a JSON object");
    for (const auto& item : j.items()) {
        // Named, not bound: clang 14 (the fuzz build) cannot capture bindings in the lambdas.
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        auto text = [&](std::string& out) {
            if (!value.is_string())
                throw std::runtime_error(path + ": " + key + " must be a string");
            out = value.get<std::string>();
        };
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(path + ": " + key + " must be " + what);
        };
        // Ranges are checked on the double, before a conversion could overflow.
        auto seconds = [&](double& out, double least, const char* range) {
            if (!value.is_number() || !(value.get<double>() >= least) ||
                value.get<double>() > kMaxSeconds)
                fail(std::string("a number of seconds, ") + range + " to 86400");
            out = value.get<double>();
        };
        auto bytes = [&](long& out) {
            if (!value.is_number_integer() || value.get<double>() < 1 ||
                value.get<double>() > kMaxBytes)
                fail("a whole number of bytes, 1 to 1073741824");
            out = value.get<long>();
        };
        if (key == "configServer")
            text(s.configServer);
        else if (key == "secondServer")
            text(s.secondServer);
        else if (key == "accessCode")
            text(s.accessCode);
        else if (key == "appId")
            text(s.appId);
        else if (key == "storeWebHost")
            text(s.storeWebHost);
        else if (key == "defaultWebPage")
            text(s.defaultWebPage);
        else if (key == "extraCaFile")
            text(s.extraCaFile);
        else if (key == "connectTimeout")
            seconds(s.connectTimeout, kMinTimeout, "0.001");
        else if (key == "totalTimeout")
            seconds(s.totalTimeout, kMinTimeout, "0.001");
        else if (key == "maxTextBytes")
            bytes(s.maxTextBytes);
        else if (key == "maxImageBytes")
            bytes(s.maxImageBytes);
        else if (key == "analyticsDelay")
            seconds(s.analyticsDelay, 0, "0");
        else if (key == "analyticsStatus")
            text(s.analyticsStatus);
        else if (key == "adProfile")
            text(s.adProfile);
        else if (key == "analyticsNeverFinishes") {
            if (!value.is_boolean()) fail("true or false");
            s.analyticsNeverFinishes = value.get<bool>();
        } else
            throw std::runtime_error(path + ": unknown setting " + key);
    }
    return s;
}

HttpLimits BuildSettings::httpLimits() const {
    return {connectTimeout, totalTimeout, static_cast<std::size_t>(maxTextBytes),
            static_cast<std::size_t>(maxImageBytes)};
}

}  // namespace qb
