// AdapterFixture: the boot scene on the stand-in ad networks as a profile makes them behave, with
// a mediation that records what the network adapters report; the configuration is never sent,
// so only the test starts networks.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdMediation.h"
#include "platform/ads/StandInAds.h"
#include "shell/GameFixture.h"
#include "shell/SplashScene.h"

using Calls = std::vector<std::string>;

// Records every report with its game time; a hook may act on a report (the next attempt of a
// mediation chain coming back to the network).
class RecordingMediation : public AdMediation {
  public:
    std::vector<std::pair<std::string, double>> calls;
    std::function<double()> now;
    std::function<void(const std::string&)> hook;

    Calls names() const {
        Calls out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }
    void modeCheck_andShow_interstitial() override { record("interstitial"); }
    void modeCheck_andShow_Rewarded() override { record("rewarded"); }
    void nextProviderLoadBanner() override { record("banner"); }
    void OnRewardSuccess() override { record("reward"); }
    void fullScreenAdOpening() override { record("opening"); }
    void fullScreenAdClosed() override { record("closed"); }

  private:
    void record(const std::string& name) {
        calls.push_back({name, now()});
        if (hook) hook(name);
    }
};

class AdapterFixture : public GameFixture {
  protected:
    // A fresh game on the profile with the boot scene built and nothing started.
    void bootOn(const std::string& profile) {
        if (game) destroyGame();
        trace.clearRecorded();
        mediation.calls.clear();
        mediation.hook = nullptr;
        firstLog = log.lines().size();
        qb::GameSetup setup;
        setup.adProfile = qb::AdProfile::parse(profile, "test profile");
        qb::BuildSettings settings;
        settings.analyticsNeverFinishes = true;  // the configuration is never sent
        make(setup, settings);
        log.setTrace(&trace);
        mediation.now = [this] { return now(); };
        engine->loadScene(0);
        frame();
        frame();
    }
    qb::StandInAds& standIn() { return game->standInAds(); }
    const std::optional<qb::StandInAds::Screen>& screen() { return standIn().screen(); }
    bool showing(qb::AdKind kind) { return screen() && screen()->kind == kind; }
    // The banners the stand-in shows at the bottom, by network.
    Calls bannersShown() {
        Calls out;
        for (const auto& b : standIn().banners())
            if (b.shown) out.push_back(b.network);
        return out;
    }

    // The stand-in's steps of one network's ad kind, as traced.
    int steps(const std::string& network, qb::AdKind kind, const std::string& step) const {
        int n = 0;
        for (const auto& e : events("ad_sdk"))
            if (e["network"] == network && e["kind"] == qb::adKindName(kind) && e["step"] == step)
                ++n;
        return n;
    }
    // Lines of the current game's log.
    size_t loggedLines(const std::string& line) const {
        return std::count(log.lines().begin() + static_cast<long>(firstLog), log.lines().end(),
                          line);
    }
    bool released() const {
        return SplashScene::instance ? SplashScene::instance->canLoadScene
                                     : engine->sceneIndex() == 1;
    }
    void leaveAndComeBack() {
        game->appState().report(qb::AppState::Background);
        frame();
        game->appState().report(qb::AppState::Foreground);
        frame();  // heard at this frame's boundary
        frame();  // and an ad shown then is up at the next
    }

    RecordingMediation mediation;
    size_t firstLog = 0;
};
