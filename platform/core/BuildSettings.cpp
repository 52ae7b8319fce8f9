// BuildSettings: reading and checking the settings file.
#include "platform/core/BuildSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace qb {

BuildSettings BuildSettings::load(const std::string& path) {
    BuildSettings s;
    if (path.empty()) return s;
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the settings file");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::runtime_error(path + ": the settings file is not a JSON object");
    for (auto& [key, value] : j.items()) {
        auto text = [&](std::string& out) {
            if (!value.is_string())
                throw std::runtime_error(path + ": " + key + " must be a string");
            out = value.get<std::string>();
        };
        auto number = [&](auto& out) {
            if (!value.is_number() || value.get<double>() <= 0)
                throw std::runtime_error(path + ": " + key + " must be a positive number");
            out = value.get<std::decay_t<decltype(out)>>();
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
            number(s.connectTimeout);
        else if (key == "totalTimeout")
            number(s.totalTimeout);
        else if (key == "maxTextBytes")
            number(s.maxTextBytes);
        else if (key == "maxImageBytes")
            number(s.maxImageBytes);
        else if (key == "analyticsDelay") {
            if (!value.is_number() || value.get<double>() < 0)
                throw std::runtime_error(path + ": " + key +
                                         " must be a number of seconds, 0 or more");
            s.analyticsDelay = value.get<double>();
        } else if (key == "analyticsStatus")
            text(s.analyticsStatus);
        else if (key == "analyticsNeverFinishes") {
            if (!value.is_boolean())
                throw std::runtime_error(path + ": " + key + " must be true or false");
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
