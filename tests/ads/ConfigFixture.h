// ConfigFixture: the game's boot scene against the development ad server on a loopback port, with
// the desktop analytics; transfers and checks run in real time beside the game-time frames.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/GetData.h"
#include "ads/admob/AdmobManager.h"
#include "ads/analytics/FireBaseManager.h"
#include "ads/facebook/FBAdsManager.h"
#include "ads/unity/UnityAdsManager.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "shell/GameFixture.h"
#include "shell/PuzzleManager.h"
#include "shell/SplashScene.h"
#include "tools/adserver/RunningAdServer.h"

class ConfigFixture : public GameFixture {
  protected:
    using Json = nlohmann::json;
    using Profile = qb::DesktopAnalytics::Profile;
    static constexpr const char* kConfigPath = "/kovd/AppManage/Appmanageapi/api.php";

    static Profile immediate() { return {0, "Available", false}; }

    ConfigFixture() : adserver(std::make_unique<qb::adserver::test::RunningAdServer>()) {}
    ~ConfigFixture() override { stopGame(); }

    // A fresh game with HTTP whose build settings point at the ad server (no second server unless
    // tweak sets one) and whose analytics check behaves as the profile says.
    void makeOnline(Profile profile = immediate(),
                    const std::function<void(qb::BuildSettings&)>& tweak = {}) {
        stopGame();
        qb::BuildSettings settings;
        settings.configServer = adserver->server().baseUrl();
        settings.analyticsDelay = profile.delaySeconds;
        settings.analyticsStatus = profile.status;
        settings.analyticsNeverFinishes = profile.neverFinishes;
        if (tweak) tweak(settings);
        qb::GameSetup setup;
        setup.http = true;
        make(setup, settings);
        log.setTrace(&trace);  // log lines take their place among the trace events
        analytics = &game->analytics();
        firstLog = log.lines().size();
    }
    // makeOnline, then the boot scene is loaded and its components have started.
    void bootGame(Profile profile = immediate(),
                  const std::function<void(qb::BuildSettings&)>& tweak = {}) {
        makeOnline(std::move(profile), tweak);
        engine->loadScene(0);
        frame();  // the scene is built at the end of this frame
        frame();
        preset = written();
    }
    void stopGame() {
        if (game) destroyGame();
        analytics = nullptr;
        trace.clearRecorded();
    }

    // Steps frames, sleeping a millisecond before each so work on other threads gets real time.
    // The default ceiling only guards against a hang; a busy machine may need much of it.
    bool pumpUntil(const std::function<bool()>& condition, double realSeconds = 120) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        return true;
    }
    // An address on 127.0.0.1 where nothing listens: connections are refused.
    static std::string closedPort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }
    // The splash was let go: its flag is set, or it has moved on already (it checks the flag every
    // 0.5 s from 5 s on, so a late release can take it to the main scene within the same frame).
    bool released() const {
        return SplashScene::instance ? SplashScene::instance->canLoadScene
                                     : engine->sceneIndex() == 1;
    }

    // A misbehaviour rule, as posted to the server's /__control (any bytes may go in a body).
    void misbehave(const Json& rule) { adserver->server().misbehaviour().apply(rule); }
    void serveConfig(const std::string& body) {
        misbehave({{"path", kConfigPath}, {"body", body}});
    }

    // The development server's record with some values replaced (a null value drops the key);
    // its links point at the server.
    std::string record(const Json& changes = Json::object()) const {
        std::ifstream in(std::string(QB_SOURCE_DIR) + "/tools/adserver/data/kovd/api.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        const std::string placeholder = "{server}";
        body.replace(body.find(placeholder), placeholder.size(), adserver->server().baseUrl());
        Json j = Json::parse(body);
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                j.erase(key);
            else
                j[key] = value;
        }
        return j.dump();
    }

    // Everything the configuration writes, to compare before and after a fetch.
    Json written() const {
        const GetData* data = GetData::instance();
        const AdsManager* ads = AdsManager::manager;
        return {
            {"mydata", qb::FieldCodec<MyData>::write(data->mydata)},
            {"WebIcon", !data->WebIcon.empty()},
            {"hasData", ads->hasData},
            {"FlowData", qb::FieldCodec<AdsFlowData>::write(ads->FlowData)},
            {"ad_frequency", ads->ad_frequency},
            {"RealIds", qb::FieldCodec<AdmobManager::IDs>::write(AdmobManager::manager->RealIds)},
            {"facebook",
             {FBAdsManager::manager->IdBanner, FBAdsManager::manager->IdInterstitial,
              FBAdsManager::manager->IdRewarded}},
            {"unity",
             {UnityAdsManager::manager->IdBanner, UnityAdsManager::manager->IdInterstitial,
              UnityAdsManager::manager->IdRewarded}},
            {"canExit", PuzzleManager::manager->canExit}};
    }

    // Log lines of the current game that start with prefix.
    std::vector<std::string> logged(const std::string& prefix) const {
        std::vector<std::string> out;
        for (size_t i = firstLog; i < log.lines().size(); ++i)
            if (log.lines()[i].rfind(prefix, 0) == 0) out.push_back(log.lines()[i]);
        return out;
    }
    // Requests of the current game to a path of the server.
    size_t requestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& e : events("http_request"))
            if (e["url"].get<std::string>().ends_with(path)) ++n;
        return n;
    }

    std::unique_ptr<qb::adserver::test::RunningAdServer> adserver;
    qb::DesktopAnalytics* analytics = nullptr;  // the game's
    Json preset;                                // written() once the boot scene was built
    size_t firstLog = 0;
};
