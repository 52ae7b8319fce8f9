// The facebook adapter on the stand-in network, as profiles make it fill, fail and show,
// reporting to a recording mediation.
#include <gtest/gtest.h>

#include "ads/AdapterFixture.h"
#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_AppOpen.h"
#include "ads/facebook/Ads_FBInter.h"
#include "ads/facebook/Ads_FBReward.h"
#include "ads/facebook/FBAdsManager.h"
#include "shell/PuzzleManager.h"

namespace {

// Fixture for the facebook cases. The accessors below read static managers, so start has to run
// before them. The looped tests call start once per case and count calls and log lines from zero
// each time, which holds only if a fresh boot clears what the case before it recorded.
class FacebookAdapterTest : public AdapterFixture {
  protected:
    void start(const std::string& profile, bool isBanner = false) {
        bootOn(profile);
        fb().initSDK(mediation, isBanner);
    }
    // Reads the static pointer on every call, so a loop that starts again does not keep a
    // reference to the manager of an earlier boot.
    FBAdsManager& fb() const { return *FBAdsManager::manager; }
    Admob_AppOpen& appOpen() const { return *AdmobManager::manager->appopen; }
    // Fixes the network name. Declaring this overload hides the three-argument one of the base
    // class, which is why the call here, and the admob count in the banner test, must name
    // AdapterFixture.
    int steps(qb::AdKind kind, const std::string& step) const {
        return AdapterFixture::steps("facebook", kind, step);
    }
};

TEST_F(FacebookAdapterTest, ShowWithNothingLoadedHandsOnAndLoadsOnlyWhenNoLoadIsRunning) {
    const struct {
        qb::AdKind kind;
        const char* handOn;
        const char* notLoaded;
        const char* failed;
    } cases[] = {
        {qb::AdKind::Interstitial, "interstitial", "Facebook Interstitial Ad not loaded!",
         "Facebook Interstitial ad failed to load with error: No inventory"},
        {qb::AdKind::Rewarded, "rewarded", "Facebook Ad not loaded. Click load to request an ad.",
         "Facebook RewardedVideo ad failed to load with error: No inventory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handOn);
        // The outcomes are used up in order: the first load runs for 1 s and fails, and the one
        // after it fills. Both formats share this default, and the counts below need each format
        // to walk the list on its own.
        start(R"({"default": {"latency": 1, "outcomes": ["error:No inventory", "fill"]}})");
        const auto show = [&] {
            c.kind == qb::AdKind::Interstitial ? fb().ShowInterstitial() : fb().ShowRewarded();
        };
        show();  // while the first load runs
        EXPECT_EQ(mediation.names(), Calls{c.handOn});
        EXPECT_EQ(steps(c.kind, "load"), 1) << "no second load";
        ASSERT_TRUE(runUntil([&] { return loggedLines(c.failed) == 1; }, 2));
        // Twice the latency, so a retry started after the failure would have been counted as a
        // second load by now.
        runFor(2);
        EXPECT_EQ(steps(c.kind, "load"), 1) << "no retry of its own";

        show();
        EXPECT_EQ(mediation.names(), (Calls{c.handOn, c.handOn}));
        // The show made during the first load logged this line too, so it is two after two shows.
        // What tells the shows apart is whether a load was already running.
        EXPECT_EQ(loggedLines(c.notLoaded), 2u);
        EXPECT_EQ(steps(c.kind, "load"), 2) << "the show started a new load";
        ASSERT_TRUE(runUntil([&] { return steps(c.kind, "loaded") == 1; }, 2));
        // The step just waited for is the network's own record. One more frame lets the adapter
        // catch up before the show depends on it.
        frame();
        show();
        EXPECT_EQ(mediation.names(), (Calls{c.handOn, c.handOn, "opening"}));
        // Opening the ad shuts the gate that app-open ads go through; the interstitial test below
        // checks what that prevents.
        EXPECT_FALSE(appOpen().canshowAppOpen);
    }
}

TEST_F(FacebookAdapterTest, RewardedCloseReportsSuccessAFifthOfASecondLaterValidatedOrNot) {
    // With rewardSeconds at 2, a view of 3 s passes the mark and is validated, while one of 1 s
    // closes short of it. The reports to mediation are the same either way, and just the validated
    // line differs.
    const struct {
        double view;
        bool validated;
    } cases[] = {{3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.validated ? "validated" : "closed early");
        // The raw string is cut open for the number: 3 becomes 3.000000, which is still valid
        // JSON.
        start(R"({"default": {"latency": 0.5, "rewardSeconds": 2, "viewSeconds": )" +
              std::to_string(c.view) + "}}");
        Ads_FBReward& rewarded = *fb().rewarded;
        ASSERT_TRUE(runUntil([&] { return rewarded.isLoaded; }, 2));
        fb().ShowRewarded();
        ASSERT_TRUE(
            runUntil([&] { return loggedLines("Facebook Rewarded video ad did close.") == 1; }, 5));
        // Taken in the frame where the close was first seen, so it can be up to a frame off the
        // close itself.
        const double closedAt = now();
        EXPECT_TRUE(appOpen().canshowAppOpen);
        EXPECT_TRUE(rewarded.isLoading) << "the next one loads at once";
        EXPECT_EQ(loggedLines("Facebook Rewarded video ad validated by server"),
                  c.validated ? 1u : 0u);
        runFor(0.5);
        EXPECT_EQ(mediation.names(), (Calls{"opening", "closed", "reward"}));
        // The delayed report lands on a frame boundary, hence one frame of slack around 0.2 s; the
        // 1e-9 absorbs rounding in the summed time.
        EXPECT_NEAR(mediation.calls.back().second - closedAt, 0.2, kDt + 1e-9);
    }
}

TEST_F(FacebookAdapterTest, InterstitialKeepsAppOpenAdsOffWhileUpAndLetsThemBackWhenClosed) {
    // The sections under networks refine the default. Facebook's first interstitial show fails and
    // its second stays up for 3 s, long enough to leave the app and return while it is still on
    // screen.
    start(R"({"default": {"latency": 0.5}, "networks": {
              "admob": {"appOpen": {"viewSeconds": 1}},
              "facebook": {"interstitial": {"shows": ["fail:expired", "ok"], "viewSeconds": 3}}}})");
    AdmobManager::manager->initSDK(mediation, false);
    // The opening app-open ad comes and goes; the next one then waits for a return.
    ASSERT_TRUE(runUntil([&] { return released() && appOpen().IsAdAvailable; }, 5));
    Ads_FBInter& inter = *fb().interstitial;
    ASSERT_TRUE(inter.isLoaded);
    // Start from an empty record, so that the names compared at the end come from the two
    // interstitial shows alone.
    mediation.calls.clear();

    fb().ShowInterstitial();  // the network closes a show that fails
    frame();
    EXPECT_EQ(loggedLines("Facebook Interstitial ad did close."), 1u);
    EXPECT_TRUE(appOpen().canshowAppOpen);
    EXPECT_TRUE(inter.isLoading) << "a new ad loads";
    ASSERT_TRUE(runUntil([&] { return inter.isLoaded; }, 2));

    fb().ShowInterstitial();
    frame();
    ASSERT_TRUE(showing(qb::AdKind::Interstitial));
    // An app-open ad is available by now, so a return with the gate open would bring it up. The
    // closed gate is what keeps it away.
    leaveAndComeBack();
    EXPECT_TRUE(showing(qb::AdKind::Interstitial)) << "no app-open ad over it";
    ASSERT_TRUE(runUntil([&] { return !screen(); }, 4));
    frame();
    EXPECT_TRUE(appOpen().canshowAppOpen);
    leaveAndComeBack();
    EXPECT_TRUE(showing(qb::AdKind::AppOpen));
    // One pair comes from the show that failed and one from the show that ran. The app-open ad
    // that is now up adds nothing to mediation's record.
    EXPECT_EQ(mediation.names(), (Calls{"opening", "closed", "opening", "closed"}));
}

TEST_F(FacebookAdapterTest, BannerTakesTheBottomFromTheAdmobBanner) {
    // The app-open load is made to fail so that no opening ad gets in the way of the banners.
    start(R"({"default": {"latency": 0.5}, "networks": {"admob": {"appOpen": {"outcomes":
              ["error:none wanted"]}}}})");
    // Admob is the banner provider here, while facebook was started with isBanner false. The first
    // banner is therefore admob's, and facebook's comes from the explicit call below.
    AdmobManager::manager->initSDK(mediation, true);
    PuzzleManager::manager->isMainScreen = true;
    ASSERT_TRUE(runUntil([&] { return bannersShown() == Calls{"admob"}; }, 3));

    fb().LoadBanner();  // the banner walk reaching facebook
    EXPECT_EQ(loggedLines("FB_Banner:preset-facebook-banner"), 1u);
    ASSERT_TRUE(runUntil([&] { return loggedLines("Facebook Banner loaded.") == 1; }, 2));
    EXPECT_EQ(bannersShown(), Calls{"facebook"});
    EXPECT_EQ(AdapterFixture::steps("admob", qb::AdKind::Banner, "banner_destroyed"), 1);

    fb().LoadBanner();  // a second load replaces the view
    ASSERT_TRUE(runUntil([&] { return loggedLines("Facebook Banner loaded.") == 2; }, 2));
    // Counts the views that exist rather than those that show, so an old view left behind under
    // the new one would be caught.
    EXPECT_EQ(standIn().banners().size(), 1u);
    EXPECT_EQ(bannersShown(), Calls{"facebook"});
}

TEST_F(FacebookAdapterTest, BannerProviderLoadsOnTheMainScreenAndPassesTheBannerOnWhenItFails) {
    start(R"({"default": {"latency": 0.5}, "networks": {"facebook": {"banner": {"outcomes":
              ["error:No fill"]}}}})",
          true);
    EXPECT_TRUE(fb().isBanner);
    // Four times the latency: a load that did not wait for isMainScreen would have been counted,
    // and finished, by now.
    runFor(2);
    EXPECT_EQ(steps(qb::AdKind::Banner, "load"), 0) << "waits for the main screen";
    PuzzleManager::manager->isMainScreen = true;
    ASSERT_TRUE(runUntil(
        [&] { return loggedLines("Facebook Banner failed to load with error: No fill") == 1; }, 2));
    // The text has to match the adapter's log letter for letter, odd spelling included. It appears
    // once even though the load failed.
    EXPECT_EQ(loggedLines("banner loadedd-------"), 1u);
    // The failed load asks mediation for a banner, which is how the next network gets its turn.
    EXPECT_EQ(mediation.names(), Calls{"banner"});
    EXPECT_TRUE(bannersShown().empty());
}

}  // namespace
