// GetData: without a configuration server the game starts offline with the preset record.
#include "ads/GetData.h"

#include <charconv>

#include "ads/AdsManager.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "shell/SplashScene.h"

QB_REGISTER_COMPONENT(GetData);

void GetData::describe(qb::FieldList<GetData>& f) {
    f("WebIcon", &GetData::WebIcon)("mydata", &GetData::mydata);
}

GetData* GetData::instance() {
    return AdsManager::manager ? AdsManager::manager->gameObject().getComponent<GetData>()
                               : nullptr;
}

std::optional<int> GetData::parseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

void GetData::start() {
    const auto* settings = engine().service<qb::BuildSettings>();
    if (!settings || settings->configServer.empty())
        engine().log().write(
            "No configuration server is set: starting offline with the preset configuration");
    else
        engine().log().write(
            "Configuration fetch is not available in this build: starting offline");
    SplashScene::release();
}
