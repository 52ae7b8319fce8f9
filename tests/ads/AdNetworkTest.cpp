// The ad networks seen through AdNetwork: found by exact provider key, each taking its own ids
// from the applied record, the defaults of a network without ads, and the template adapter
// reporting to a recording mediation.
#include <gtest/gtest.h>

#include <utility>

#include "ConfigFixture.h"
#include "ads/AdNetwork.h"
#include "ads/customads/NativeCustomAdsManager.h"
#include "ads/template/TemplateAdsManager.h"

namespace {

using Json = nlohmann::json;

// Records every report, in order.
class RecordingMediation : public AdMediation {
  public:
    std::vector<std::string> calls;
    // Empties the list as it returns it, so each expectation sees only the reports made since the
    // previous take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    void modeCheck_andShow_interstitial() override { calls.push_back("interstitial"); }
    void modeCheck_andShow_Rewarded() override { calls.push_back("rewarded"); }
    void nextProviderLoadBanner() override { calls.push_back("banner"); }
    void OnRewardSuccess() override { calls.push_back("reward"); }
    void fullScreenAdOpening() override { calls.push_back("opening"); }
    void fullScreenAdClosed() override { calls.push_back("closed"); }
};

// A network that overrides nothing.
class BareNetwork : public AdNetwork {
  public:
    BareNetwork() : AdNetwork("bare") {}
};

using Calls = std::vector<std::string>;

class AdNetworkTest : public ConfigFixture {
  protected:
    // The boot scene with the configuration never sent: nothing but the test drives the networks.
    void bootQuiet() { bootGame({0, "Available", true}); }
    template <class T>
    T& addNetwork(const std::string& name) {
        // The new object becomes a child of Game/Ads, which must exist already, so call this only
        // after a boot.
        qb::GameObject& ads = *find("Game/Ads");
        return *engine->createObject(name, &ads.transform()).addComponent<T>();
    }

    RecordingMediation mediation;
};

// Keys must match in full, including case and spaces: "facebook" finds its network, " facebook"
// does not.
TEST_F(AdNetworkTest, ProviderKeysFindTheSceneNetworksExactly) {
    bootQuiet();
    const std::pair<const char*, AdNetwork*> cases[] = {
        {"admob", AdmobManager::manager},
        {"facebook", FBAdsManager::manager},
        {"unity", UnityAdsManager::manager},
        {"customads", NativeCustomAdsManager::manager},
        {"Admob", nullptr},
        {" facebook", nullptr},
        {"unity ", nullptr},
        {"", nullptr},
    };
    for (const auto& [key, network] : cases) EXPECT_EQ(AdNetwork::find(key), network) << key;
    // A null manager would equal the null result of a failed lookup and let the loop above pass,
    // so one manager is checked for real.
    EXPECT_NE(AdmobManager::manager, nullptr);
    EXPECT_EQ(AdNetwork::all(),
              (std::vector<AdNetwork*>{AdmobManager::manager, FBAdsManager::manager,
                                       UnityAdsManager::manager, NativeCustomAdsManager::manager}))
        << "in the order of the scene";

    // Stopping the game must empty the registry and reset the static manager pointer, or the next
    // game would find networks that are gone.
    stopGame();
    EXPECT_TRUE(AdNetwork::all().empty());
    EXPECT_EQ(AdNetwork::find("admob"), nullptr);
    EXPECT_EQ(AdmobManager::manager, nullptr);
}

// Two networks share the key "template". The lookup prefers the later one and falls back to the
// earlier once the later is destroyed.
TEST_F(AdNetworkTest, AppliedRecordReachesEveryNetworkCreatedAndNotDestroyed) {
    serveConfig(record({{"applovinbanner", "dev-template-banner"},
                        {"applovininter", "dev-template-interstitial"},
                        {"applovinreward", "dev-template-rewarded"}}));
    bootGame();
    // Both are added before the wait for hasData below, so that Kept is already there to receive
    // its ids.
    TemplateAdsManager& kept = addNetwork<TemplateAdsManager>("Kept");
    TemplateAdsManager& dropped = addNetwork<TemplateAdsManager>("Dropped");
    EXPECT_EQ(AdNetwork::find("template"), &dropped) << "the later of one key";
    engine->destroy(dropped.gameObject());
    // Gives the destruction a frame to take effect before the registry is read again.
    frame();
    EXPECT_EQ(AdNetwork::find("template"), &kept);
    // The four networks of the scene plus Kept.
    EXPECT_EQ(AdNetwork::all().size(), 5u);

    ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
    EXPECT_EQ(kept.IdBanner, "dev-template-banner");
    EXPECT_EQ(kept.IdInterstitial, "dev-template-interstitial");
    EXPECT_EQ(kept.IdRewarded, "dev-template-rewarded");
    EXPECT_EQ(AdmobManager::manager->RealIds.IdInterstitial, "dev-admob-interstitial");
    EXPECT_EQ(FBAdsManager::manager->IdInterstitial, "dev-facebook-interstitial");
    EXPECT_EQ(UnityAdsManager::manager->IdInterstitial, "dev-unity-interstitial");
}

// The base class behaviour: a request goes straight to the mediation given to initSDK, while the
// banner is passed on once, by the banner provider alone, after the main screen is up.
TEST_F(AdNetworkTest, NetworkWithoutAdsHandsEveryRequestAndItsBannerOn) {
    bootQuiet();
    BareNetwork& provider = addNetwork<BareNetwork>("Provider");
    BareNetwork& other = addNetwork<BareNetwork>("Other");
    provider.ShowInterstitial();  // not started: nobody to hand it to
    EXPECT_TRUE(mediation.calls.empty());

    provider.initSDK(mediation, true);
    other.initSDK(mediation, false);
    // Long enough for two of the one-second checks to pass without the main screen.
    runFor(2.5);
    EXPECT_EQ(mediation.take(), Calls{}) << "the banner waits for the main screen";
    PuzzleManager::manager->isMainScreen = true;
    const double shownAt = now();
    ASSERT_TRUE(runUntil([&] { return !mediation.calls.empty(); }, 2));
    // One check interval plus one frame of tolerance.
    EXPECT_LE(now() - shownAt, 1 + kDt) << "checked every second";
    EXPECT_EQ(mediation.take(), Calls{"banner"}) << "only the banner provider passes it on";
    EXPECT_EQ(logged("banner loadedd-------").size(), 1u);
    // Three more seconds show that the banner is not passed on again at later checks.
    runFor(3);
    EXPECT_EQ(mediation.take(), Calls{});

    // The same call that recorded nothing before initSDK now reaches the mediation.
    provider.ShowInterstitial();
    provider.ShowRewarded();
    EXPECT_EQ(mediation.take(), (Calls{"interstitial", "rewarded"}));
}

// Takes each kind through a load in progress, a failed load, a complete showing and a failed
// showing. Both loads begin at initSDK, and the rewarded one is still loading when its turn comes,
// so the interstitial rounds must not touch its state.
TEST_F(AdNetworkTest, TemplateKeepsOneAdOfEachKindAndHandsOnWhenItHasNone) {
    using Kind = TemplateAdsManager::Kind;
    const std::pair<Kind, const char*> kinds[] = {{Kind::Interstitial, "interstitial"},
                                                  {Kind::Rewarded, "rewarded"}};
    bootQuiet();
    TemplateAdsManager& network = addNetwork<TemplateAdsManager>("Template");
    network.initSDK(mediation, false);
    for (const auto& [kind, handOn] : kinds) {
        SCOPED_TRACE(handOn);
        TemplateAdsManager::FullScreenAd& ad =
            kind == Kind::Interstitial ? network.interstitial : network.rewarded;
        auto show = [&, kind = kind] {
            kind == Kind::Interstitial ? network.ShowInterstitial() : network.ShowRewarded();
        };
        EXPECT_TRUE(ad.isLoading) << "loaded from the start";
        show();
        EXPECT_EQ(mediation.take(), Calls{handOn}) << "still loading";
        // A failed load leaves the ad idle. The next show does two things: it hands the request on
        // and starts a new load.
        network.onAdFailedToLoad(kind);
        EXPECT_FALSE(ad.isLoading);
        show();
        EXPECT_EQ(mediation.take(), Calls{handOn});
        EXPECT_TRUE(ad.isLoading) << "the failed load is tried again on the next show";

        network.onAdLoaded(kind);
        show();
        // With an ad loaded, the request stays with this network, so no hand-on is recorded.
        EXPECT_EQ(mediation.take(), Calls{"opening"});
        network.onAdClosed(kind);
        EXPECT_EQ(mediation.take(), Calls{"closed"});
        EXPECT_TRUE(ad.isLoading) << "the next one loads at once";

        network.onAdLoaded(kind);
        show();
        network.onAdFailedToShow(kind);
        // The failed showing is closed before the request is handed on, so the mediation never has
        // an opening left without its closing when it asks the next provider.
        EXPECT_EQ(mediation.take(), (Calls{"opening", "closed", handOn}));
        EXPECT_FALSE(ad.isLoaded);
    }
}

// The reward is reported after the closing, not at the moment it is earned. The unearned round
// runs second on the same network, so a reward flag left over from the first round would show up
// as an extra "reward".
TEST_F(AdNetworkTest, TemplateReportsTheRewardOnlyWhenEarnedDuringThatShowing) {
    using Kind = TemplateAdsManager::Kind;
    bootQuiet();
    TemplateAdsManager& network = addNetwork<TemplateAdsManager>("Template");
    network.initSDK(mediation, false);
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "closed early");
        network.onAdLoaded(Kind::Rewarded);
        network.ShowRewarded();
        if (earned) network.onRewardEarned();
        network.onAdClosed(Kind::Rewarded);
        Calls expected{"opening", "closed"};
        if (earned) expected.push_back("reward");
        EXPECT_EQ(mediation.take(), expected);
    }
}

// Only the first network is started as banner provider, yet the second still takes the screen when
// its banner loads: showing one hides the other.
TEST_F(AdNetworkTest, TemplateBannerTakesTheScreenFromEveryOtherNetwork) {
    bootQuiet();
    TemplateAdsManager& first = addNetwork<TemplateAdsManager>("First");
    TemplateAdsManager& second = addNetwork<TemplateAdsManager>("Second");
    first.initSDK(mediation, true);
    second.initSDK(mediation, false);
    PuzzleManager::manager->isMainScreen = true;
    // The log line marks that the main screen was noticed, before the test plays the banner
    // callbacks by hand.
    ASSERT_TRUE(runUntil([&] { return !logged("banner loadedd-------").empty(); }, 2));

    first.onBannerLoaded();
    EXPECT_TRUE(first.isBannerShown);
    second.onBannerLoaded();
    EXPECT_TRUE(second.isBannerShown);
    EXPECT_FALSE(first.isBannerShown);
    second.onBannerFailedToLoad();
    // The list is read only here, so this covers the whole test: two loaded banners and one failed
    // load leave a single report.
    EXPECT_EQ(mediation.take(), Calls{"banner"});
}

}  // namespace
