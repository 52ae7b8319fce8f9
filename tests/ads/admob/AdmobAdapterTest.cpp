// The admob adapter and its app-open ads on the stand-in network, as profiles make it fill, fail
// and show, reporting to a recording mediation.
#include <gtest/gtest.h>

#include "ads/AdapterFixture.h"
#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_AppOpen.h"
#include "ads/admob/Admob_BannerAds.h"
#include "ads/admob/Admob_InterstitialAds.h"
#include "ads/admob/Admob_Rewarded.h"
#include "ads/admob/Admob_RewardedInterstitialAds.h"
#include "shell/PuzzleManager.h"

namespace {

// A network whose banner comes up when the test says.
class OtherBannerNetwork : public AdNetwork {
  public:
    OtherBannerNetwork() : AdNetwork("other") {}
    // Calls the inherited hideOtherBanners directly, so a test can pick the moment at which this
    // network's banner displaces the others without any load taking place.
    void bannerLoaded() { hideOtherBanners(); }
};

class AdmobAdapterTest : public AdapterFixture {
  protected:
    // The boot scene on the stand-in as the profile says, admob started by the recording
    // mediation (as banner provider when asked).
    void start(const std::string& profile, bool isBanner = false) {
        // The boot comes first because admob() goes through AdmobManager::manager, and initSDK
        // needs the manager of this boot. Tests call start once per case, so references to
        // components taken before it belong to the previous boot.
        bootOn(profile);
        admob().initSDK(mediation, isBanner);
        ASSERT_TRUE(runUntil([&] { return admob().isInit; }, 5));
    }
    AdmobManager& admob() const { return *AdmobManager::manager; }
    Admob_AppOpen& appOpen() const { return *admob().appopen; }
    // This overload hides the base class's three-argument steps, hence the qualified call; tests
    // here then leave out the network name.
    int steps(qb::AdKind kind, const std::string& step) const {
        return AdapterFixture::steps("admob", kind, step);
    }
};

// Admob's first app-open ad fails, so no ad is on screen unless a test shows one.
constexpr const char* kNoAppOpen = R"("appOpen": {"outcomes": ["error:none wanted"]})";

// The profile fails the first load and fills the second, so each show request finds nothing ready
// and has to hand on. What differs between the two kinds is whether the replacement load has begun
// by then: the count is 1 for the interstitial, just the failed load, and 2 for the rewarded ad.
TEST_F(AdmobAdapterTest, InterstitialHandsOnBeforeItsNewLoadAndRewardedAfterIt) {
    const struct {
        qb::AdKind kind;
        const char* handOn;
        int loadsAtHandOn;  // loads of the kind begun when mediation hears of it
    } cases[] = {{qb::AdKind::Interstitial, "interstitial", 1},
                 {qb::AdKind::Rewarded, "rewarded", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handOn);
        start(std::string(R"({"default": {"outcomes": ["nofill", "fill"]}, "networks": {"admob":
                              {)") +
              kNoAppOpen + "}}}");
        const auto show = [&] {
            c.kind == qb::AdKind::Interstitial ? admob().ShowInterstitial()
                                               : admob().ShowRewarded();
        };
        // Showing earlier would meet a load still under way instead of one that has failed.
        ASSERT_TRUE(runUntil([&] { return steps(c.kind, "load_failed") == 1; }, 5));
        std::vector<int> loadsSeen;
        // A provider list of admob alone: the chain asks admob twice.
        int attempts = 0;
        // Runs inside the adapter's own call to mediation, so the show it makes is nested in the
        // first one. The count is taken before that nested show, and the second hand-on makes no
        // further request, which ends the chain.
        mediation.hook = [&](const std::string& name) {
            if (name != c.handOn) return;
            loadsSeen.push_back(steps(c.kind, "load"));
            if (++attempts == 1) show();
        };
        show();
        // The hook holds references to loadsSeen and attempts, which end with this pass of the
        // loop, so it must not stay set for the next boot.
        mediation.hook = nullptr;
        EXPECT_EQ(mediation.names(), (Calls{c.handOn, c.handOn}));
        // Both hand-ons see the same count. For the interstitial that is 1 and 1, with the new
        // load begun after the nested hand-on; for the rewarded ad it is 2 and 2, as the nested
        // request finds a load already running and adds none.
        EXPECT_EQ(loadsSeen, (std::vector<int>{c.loadsAtHandOn, c.loadsAtHandOn}));
        EXPECT_EQ(steps(c.kind, "load"), 2) << "one new load for the whole chain";
    }
}

TEST_F(AdmobAdapterTest, RewardReachesMediationAfterTheCloseOnlyWhenEarned) {
    // The reward is due after 2 s of viewing, so a view of 3 s earns it and one of 1 s closes too
    // early.
    const struct {
        double view;
        bool earned;
    } cases[] = {{3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned ? "earned" : "closed early");
        start(std::string(R"({"default": {"rewardSeconds": 2, "latency": 0.5, "viewSeconds": )") +
              std::to_string(c.view) + R"(}, "networks": {"admob": {)" + kNoAppOpen + "}}}");
        Admob_Rewarded& rewarded = *admob().rewarded;
        ASSERT_TRUE(runUntil([&] { return rewarded.isLoadedReward; }, 5));
        admob().ShowRewarded();
        EXPECT_FALSE(appOpen().canshowAppOpen) << "no app-open ad over it";
        ASSERT_TRUE(runUntil([&] { return loggedLines("Admob Reward Closed") == 1; }, 10));
        // Taken in the frame that logs the close, as the starting point for measuring the reward's
        // delay.
        const double closedAt = now();
        EXPECT_TRUE(appOpen().canshowAppOpen);
        EXPECT_TRUE(rewarded.isLoadingRewarded) << "the next one loads at once";
        EXPECT_EQ(loggedLines("Admob Reward Earned"), c.earned ? 1u : 0u);
        // Long enough for the delayed reward to come through, and in the unearned case for a wrong
        // one to show up.
        runFor(1);
        Calls expected{"opening", "closed"};
        if (c.earned) expected.push_back("reward");
        EXPECT_EQ(mediation.names(), expected);
        // The reward follows the close by 0.2 s. Time moves in frames, so it may be off by one
        // frame, with a little added for rounding.
        if (c.earned) EXPECT_NEAR(mediation.calls.back().second - closedAt, 0.2, kDt + 1e-9);
    }
}

// The first request finds no ad and starts a load; the second shows what that load brought.
// Viewing lasts 2 s against the 1 s needed, so the reward is earned before the dismissal.
TEST_F(AdmobAdapterTest, RewardedInterstitialLoadsWhenAskedAndClearsItsModeAfterTheReward) {
    start(std::string(R"({"default": {"latency": 0.5, "viewSeconds": 2, "rewardSeconds": 1},
                          "networks": {"admob": {)") +
          kNoAppOpen + "}}}");
    Admob_RewardedInterstitialAds& ad = *Admob_RewardedInterstitialAds::instance;
    ad.ShowRewardedInterstitial(1);
    EXPECT_TRUE(ad.isLoadingRewarded) << "nothing to show: a load instead";
    ASSERT_TRUE(runUntil([&] { return ad.isLoadedReward; }, 2));
    ad.ShowRewardedInterstitial(1);
    ASSERT_TRUE(runUntil([&] { return loggedLines("Reward Interstitial Dismiss") == 1; }, 4));
    EXPECT_EQ(loggedLines("Reward Interstitial Earned"), 1u);
    EXPECT_TRUE(ad.isLoadingRewarded) << "the next one loads";
    // The mode is still set when the dismissal is logged and is cleared about 0.1 s later, so code
    // that reads it in between still sees the request's value.
    EXPECT_EQ(ad.callbackMode, 1);
    runFor(0.1 + kDt);
    EXPECT_EQ(ad.callbackMode, 0);
}

TEST_F(AdmobAdapterTest, FailedShowKeepsTheInterstitialLoadedAndOpensTheGateAgain) {
    start(std::string(R"({"default": {"latency": 0.5, "viewSeconds": 2}, "networks": {"admob": {
                          "interstitial": {"shows": ["fail:busy", "ok"]}, )") +
          kNoAppOpen + "}}}");
    Admob_InterstitialAds& inter = *admob().interstitial;
    ASSERT_TRUE(runUntil([&] { return inter.isLoaded_inter; }, 5));
    admob().ShowInterstitial();
    EXPECT_FALSE(appOpen().canshowAppOpen);
    // The failure is reported a frame after the request, which is why the gate is still shut on
    // the line above and open again below.
    frame();
    EXPECT_EQ(loggedLines("Admob Interstitial Failed to show"), 1u);
    EXPECT_TRUE(appOpen().canshowAppOpen);
    EXPECT_TRUE(inter.isLoaded_inter);
    // Mediation hears the same pair as for an ad that was shown and closed; an "interstitial" call
    // here would have sent the request to the next provider.
    EXPECT_EQ(mediation.names(), (Calls{"opening", "closed"})) << "no fall-through";

    admob().ShowInterstitial();  // the same ad, shown this time
    frame();
    EXPECT_TRUE(showing(qb::AdKind::Interstitial));
    EXPECT_FALSE(appOpen().canshowAppOpen);
    ASSERT_TRUE(runUntil([&] { return loggedLines("Admob Interstitial Close") == 1; }, 5));
    EXPECT_TRUE(appOpen().canshowAppOpen);
    EXPECT_TRUE(inter.isLoading_inter && !inter.isLoaded_inter) << "the next one loads";
    // One load at the start and one after the close. The failed show started none, since its ad
    // was kept.
    EXPECT_EQ(steps(qb::AdKind::Interstitial, "load"), 2);
}

TEST_F(AdmobAdapterTest, BannerOnceTheMainScreenIsUpUntilAnotherNetworksBannerDestroysIt) {
    start(std::string(R"({"default": {"latency": 0.5}, "networks": {"admob": {)") + kNoAppOpen +
              "}}}",
          true);
    // Admob is already initialised and the load would take 0.5 s, so the missing load can be put
    // down to the main screen flag alone.
    runFor(2);
    EXPECT_EQ(steps(qb::AdKind::Banner, "load"), 0) << "waits for the main screen";
    // Set by hand, which lets the banner load without waiting for the scene to change.
    PuzzleManager::manager->isMainScreen = true;
    Admob_BannerAds& banner = *admob().banner;
    ASSERT_TRUE(runUntil([&] { return banner.isBannerLoaded; }, 3));
    EXPECT_EQ(loggedLines("Admob Banner Loaded"), 1u);
    ASSERT_EQ(standIn().banners().size(), 1u);
    EXPECT_TRUE(standIn().banners()[0].shown);

    qb::GameObject& ads = *find("Game/Ads");
    auto& other =
        *engine->createObject("Other", &ads.transform()).addComponent<OtherBannerNetwork>();
    other.bannerLoaded();
    EXPECT_TRUE(standIn().banners().empty()) << "the admob banner view is destroyed";
    EXPECT_EQ(steps(qb::AdKind::Banner, "banner_destroyed"), 1);
    // The destroyed view is not replaced: the load count stays at 1 even though the banner is
    // asked for again.
    admob().LoadBanner();  // the banner walk reaching admob again
    runFor(1);
    EXPECT_EQ(steps(qb::AdKind::Banner, "load"), 1) << "one admob banner a run";
}

TEST_F(AdmobAdapterTest, BannerThatFailsPassesTheBannerOn) {
    start(std::string(R"({"default": {"latency": 0.5}, "networks": {"admob": {
                          "banner": {"outcomes": ["error:no ad"]}, )") +
              kNoAppOpen + "}}}",
          true);
    PuzzleManager::manager->isMainScreen = true;
    ASSERT_TRUE(runUntil([&] { return loggedLines("Admob Banner Load Failed") == 1; }, 4));
    EXPECT_EQ(mediation.names(), Calls{"banner"});
    // Either outcome will do, no view left or one that was never shown; the emptiness check also
    // guards the index.
    EXPECT_TRUE(standIn().banners().empty() || !standIn().banners()[0].shown);
}

TEST_F(AdmobAdapterTest, FirstAppOpenAdCoversTheSplashAndItsDismissalReleasesIt) {
    start(
        R"({"default": {"latency": 0.5}, "networks": {"admob": {"appOpen": {"viewSeconds": 3}}}})");
    ASSERT_TRUE(runUntil([&] { return showing(qb::AdKind::AppOpen); }, 3));
    EXPECT_EQ(loggedLines("App Open Loaded..."), 1u);
    // Checked frame by frame, so a splash released at any point under the ad fails the test and
    // reports the time.
    while (showing(qb::AdKind::AppOpen)) {
        ASSERT_FALSE(released()) << "at " << now();
        frame();
    }
    // The release is looked for one frame after the ad has left the screen.
    frame();
    EXPECT_TRUE(released());
    EXPECT_EQ(steps(qb::AdKind::AppOpen, "load"), 2) << "the next one loads for a return";
    EXPECT_TRUE(runUntil([&] { return engine->sceneIndex() == 1; }, 6));
}

TEST_F(AdmobAdapterTest, FailedFirstAppOpenLoadReleasesTheSplashAndEndsAppOpenAds) {
    // The second outcome is a fill, so a retry would succeed and show up in the counts below;
    // without it, a missing ad could be blamed on the network.
    start(R"({"networks": {"admob": {"appOpen": {"outcomes": ["error:timeout", "fill"]}}}})");
    ASSERT_TRUE(runUntil([&] { return released(); }, 3));
    EXPECT_EQ(loggedLines("AppOpen Failed to load the ad. (reason: timeout)"), 1u);
    leaveAndComeBack();
    runFor(3);
    leaveAndComeBack();
    EXPECT_EQ(steps(qb::AdKind::AppOpen, "load"), 1) << "no new load in this run";
    EXPECT_EQ(steps(qb::AdKind::AppOpen, "show"), 0);
}

TEST_F(AdmobAdapterTest, ReturnShowsTheWaitingAdUnlessAnotherFullScreenAdIsUp) {
    start(R"({"default": {"latency": 0.5}, "networks": {"admob": {
              "appOpen": {"viewSeconds": 1}, "interstitial": {"viewSeconds": 3}}}})");
    // The opening ad comes and goes; the next one then waits.
    ASSERT_TRUE(runUntil([&] { return released() && appOpen().IsAdAvailable; }, 5));
    // With the same 0.5 s latency the interstitial has long been loaded by the time the opening ad
    // is gone.
    ASSERT_TRUE(admob().interstitial->isLoaded_inter);
    admob().ShowInterstitial();
    frame();
    ASSERT_TRUE(showing(qb::AdKind::Interstitial));
    leaveAndComeBack();
    // Well short of the interstitial's 3 s, so it is still up by its own length and a second
    // app-open show would be noticed.
    runFor(0.5);
    EXPECT_TRUE(showing(qb::AdKind::Interstitial));
    EXPECT_EQ(steps(qb::AdKind::AppOpen, "show"), 1) << "only the opening one";

    ASSERT_TRUE(runUntil([&] { return !screen(); }, 4));
    frame();
    leaveAndComeBack();
    EXPECT_TRUE(showing(qb::AdKind::AppOpen));
    ASSERT_TRUE(runUntil([&] { return !screen(); }, 2));
    frame();
    // The opening ad, the one that waited for the return, and the one begun after that was
    // dismissed make three.
    EXPECT_EQ(steps(qb::AdKind::AppOpen, "load"), 3) << "and the next loads after it";
}

TEST_F(AdmobAdapterTest, ReturnDuringTheFirstLoadLeavesTheOpeningToThatAd) {
    start(R"({"networks": {"admob": {"appOpen": {"latency": 2, "viewSeconds": 1}}}})");
    // The first load takes 2 s, so this return falls in the middle of it with no ad to show yet.
    runFor(0.5);
    leaveAndComeBack();
    ASSERT_TRUE(runUntil([&] { return showing(qb::AdKind::AppOpen); }, 3));
    EXPECT_FALSE(released()) << "the splash waits for the ad";
    ASSERT_TRUE(runUntil([&] { return !screen(); }, 2));
    frame();
    EXPECT_TRUE(released());
}

TEST_F(AdmobAdapterTest, SafeAdsPolicyKeepsTheOpeningAdOffAFirstLaunchOnly) {
    const struct {
        bool policy, firstLaunch, shownOverSplash;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    // The policy is static and outlives each boot, so its value is put back at the end for the
    // tests that follow.
    const bool kept = Admob_AppOpen::safeAdsPolicy;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.policy) + " " + std::to_string(c.firstLaunch));
        Admob_AppOpen::safeAdsPolicy = c.policy;
        // Emptied preferences stand for a first launch; a stored level, written before the boot
        // that reads it, makes the launch a later one.
        prefs = {};
        if (!c.firstLaunch) prefs.setInt("Current Levels", 3);
        start(R"({"default": {"latency": 0.5, "viewSeconds": 1}})");
        ASSERT_TRUE(runUntil([&] { return released(); }, 5));
        // Counted once the splash is released, so an ad presented here was the opening one. Where
        // policy and first launch meet the count is 0, and the loaded ad is kept for the return
        // below.
        EXPECT_EQ(steps(qb::AdKind::AppOpen, "presented"), c.shownOverSplash ? 1 : 0);
        if (!c.shownOverSplash) {
            leaveAndComeBack();
            EXPECT_TRUE(showing(qb::AdKind::AppOpen)) << "the ad waited for a return";
        }
    }
    Admob_AppOpen::safeAdsPolicy = kept;
}

}  // namespace
