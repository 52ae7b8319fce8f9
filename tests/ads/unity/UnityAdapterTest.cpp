// The unity adapter on the stand-in network, whose services start, loads and shows are tasks that
// may fail or throw, reporting to a recording mediation.
#include <gtest/gtest.h>

#include "ads/AdapterFixture.h"
#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_AppOpen.h"
#include "ads/unity/UnityAdsManager.h"
#include "ads/unity/Unity_Inter.h"
#include "ads/unity/Unity_Reward.h"
#include "shell/PuzzleManager.h"

namespace {

// Fixture for the unity cases, where one manager owns an interstitial and a rewarded component,
// each with its own start and load flags. The helpers that take a kind let one table of cases
// drive both. As they read static managers, start must come first.
class UnityAdapterTest : public AdapterFixture {
  protected:
    void start(const std::string& profile, bool isBanner = false) {
        bootOn(profile);
        unity().initSDK(mediation, isBanner);
    }
    UnityAdsManager& unity() const { return *UnityAdsManager::manager; }
    Unity_Inter& inter() const { return *unity().interstitial; }
    Unity_Reward& rewarded() const { return *unity().rewarded; }
    // Tells whether app-open ads may show. The flag lives in the admob manager, so these tests
    // need that manager to exist after the boot even though they never initialise admob.
    bool gateOpen() const { return AdmobManager::manager->appopen->canshowAppOpen; }
    // Hides the base overload of the same name, so the base call has to be qualified.
    int steps(qb::AdKind kind, const std::string& step) const {
        return AdapterFixture::steps("unity", kind, step);
    }
    // The two components spell their flag differently, isloaded and isLoaded; this keeps the
    // difference out of the tests.
    bool loaded(qb::AdKind kind) const {
        return kind == qb::AdKind::Interstitial ? inter().isloaded : rewarded().isLoaded;
    }
    void show(qb::AdKind kind) {
        kind == qb::AdKind::Interstitial ? unity().ShowInterstitial() : unity().ShowRewarded();
    }
};

TEST_F(UnityAdapterTest, BeforeTheServicesStartAnInterstitialRequestEndsAndARewardedOneHandsOn) {
    // The start takes 2 s, so both shows below come while the components are still waiting for the
    // services.
    start(R"({"default": {"latency": 0.5}, "networks": {"unity": {"start": {"latency": 2}}}})");
    unity().ShowInterstitial();
    EXPECT_TRUE(mediation.calls.empty()) << "no ad and no next network";
    unity().ShowRewarded();
    EXPECT_EQ(mediation.names(), Calls{"rewarded"});
    EXPECT_EQ(steps(qb::AdKind::Interstitial, "load"), 0);

    // 2 s for the services and then 0.5 s for the loads makes about 2.5 s, well inside the limit
    // of 4.
    ASSERT_TRUE(runUntil([&] { return inter().isloaded && rewarded().isLoaded; }, 4));
    EXPECT_EQ(steps(qb::AdKind::Start, "start"), 2) << "each component starts the services";
    EXPECT_EQ(loggedLines("Unity Inter. Loaded"), 1u);
    unity().ShowInterstitial();
    EXPECT_FALSE(gateOpen());
    // The record was not cleared, so the hand-on from before the start still stands in front of
    // the opening.
    EXPECT_EQ(mediation.names(), (Calls{"rewarded", "opening"}));
}

TEST_F(UnityAdapterTest, ServicesThatFailToStartLeaveTheLoadsThrowingAndTheNextLoadTriesAgain) {
    start(R"({"default": {"latency": 0.5}, "networks": {"unity": {"start": {"outcomes":
              ["error:Initialization timed out"]}}}})");
    // Waits for the rewarded component's line; the checks after it then expect the interstitial's
    // line to be there as well. A failed start does not stop the components from trying to load,
    // and that load is what throws.
    ASSERT_TRUE(runUntil(
        [&] {
            return loggedLines(
                       "Unity Rewarded.\nUnity services are not "
                       "initialized") == 1;
        },
        2));
    // Two, as both components start the services and each logs its own failure.
    EXPECT_EQ(loggedLines("Unity Init Failed.\nInitialization timed out"), 2u);
    EXPECT_EQ(loggedLines("Unity Inter.\nUnity services are not initialized"), 1u);
    // With isLoading left set, a later load could take this attempt for one still running; with
    // isInit left set, it could skip the start.
    EXPECT_FALSE(inter().isInit || inter().isLoading || rewarded().isInit || rewarded().isLoading);

    unity().ShowInterstitial();
    unity().ShowRewarded();
    // The interstitial request adds nothing and the rewarded one hands on, the same split as
    // before the services are up.
    EXPECT_EQ(mediation.names(), Calls{"rewarded"});
    EXPECT_EQ(steps(qb::AdKind::Start, "start"), 2) << "a show does not load uninitialised";
    unity().LoadInterstitial();
    // One component loads here, so the count goes from 2 to 3 and not to 4.
    EXPECT_EQ(steps(qb::AdKind::Start, "start"), 3);
}

TEST_F(UnityAdapterTest, LoadThatThrowsClearsTheStartSoTheNextLoadStartsTheServicesAgain) {
    const struct {
        qb::AdKind kind;
        const char* line;
    } cases[] = {{qb::AdKind::Interstitial, "Unity Inter.\nLoad exploded"},
                 {qb::AdKind::Rewarded, "Unity Rewarded.\nLoad exploded"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The first load throws and the second fills. Both formats get the list, so the same
        // profile serves either case.
        const std::string loads = R"({"outcomes": ["throw:Load exploded", "fill"]})";
        start(R"({"default": {"latency": 0.5}, "networks": {"unity": {"interstitial": )" + loads +
              R"(, "rewarded": )" + loads + "}}}");
        ASSERT_TRUE(runUntil([&] { return loggedLines(c.line) == 1; }, 2));
        const bool isInit = c.kind == qb::AdKind::Interstitial ? inter().isInit : rewarded().isInit;
        EXPECT_FALSE(isInit);
        // Taken just before the reload, so the check measures what this one call adds, whatever
        // the boot has already counted.
        const int starts = steps(qb::AdKind::Start, "start");
        c.kind == qb::AdKind::Interstitial ? unity().LoadInterstitial() : unity().LoadRewarded();
        EXPECT_EQ(steps(qb::AdKind::Start, "start"), starts + 1);
        ASSERT_TRUE(runUntil([&] { return loaded(c.kind); }, 2));
    }
}

TEST_F(UnityAdapterTest, RewardReachesMediationAFifthOfASecondAfterTheCloseOnlyWhenEarned) {
    // Views of 3 s and 1 s on either side of the 2 s reward mark. Unlike the facebook adapter,
    // this one sends no reward for the early close.
    const struct {
        double view;
        bool earned;
    } cases[] = {{3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned ? "earned" : "closed early");
        start(R"({"default": {"latency": 0.5, "rewardSeconds": 2, "viewSeconds": )" +
              std::to_string(c.view) + "}}");
        ASSERT_TRUE(runUntil([&] { return rewarded().isLoaded; }, 2));
        unity().ShowRewarded();
        frame();
        EXPECT_EQ(loggedLines("Unity Rewarded Ad showing"), 1u);
        // The second name is the close. The reward is still 0.2 s away, so the checks below see
        // the state between the two.
        ASSERT_TRUE(runUntil([&] { return mediation.names().size() == 2; }, 5));
        const double closedAt = now();
        EXPECT_TRUE(gateOpen());
        EXPECT_TRUE(rewarded().isLoading) << "the next one loads at once";
        // Already cleared although the reward has yet to be reported, so an earned flag cannot
        // carry over to the next ad.
        EXPECT_FALSE(rewarded().hasReward);
        // Longer than the 0.2 s delay, so in the case closed early the missing reward is really
        // missing and not just late.
        runFor(0.5);
        Calls expected{"opening", "closed"};
        if (c.earned) expected.push_back("reward");
        EXPECT_EQ(mediation.names(), expected);
        EXPECT_EQ(loggedLines("On Success Unity"), c.earned ? 1u : 0u);
        if (c.earned) EXPECT_NEAR(mediation.calls.back().second - closedAt, 0.2, kDt + 1e-9);
    }
}

TEST_F(UnityAdapterTest, ShowThatThrowsAsksTheNextNetworkAfterwardsAndOneThatFailsEndsTheRequest) {
    // A show that throws is followed by a request for the same format from the next network; a
    // show that fails stops after the close. Both formats log the same line for a throw, so the
    // kind and the reports are what tell those two cases apart.
    const struct {
        qb::AdKind kind;
        const char* show;
        Calls reports;
        const char* line;
    } cases[] = {
        {qb::AdKind::Interstitial,
         "throw:Renderer lost",
         {"opening", "closed", "interstitial"},
         "Unity while showing Intersititial\nRenderer lost"},
        {qb::AdKind::Rewarded,
         "throw:Renderer lost",
         {"opening", "closed", "rewarded"},
         "Unity while showing Intersititial\nRenderer lost"},
        {qb::AdKind::Interstitial,
         "fail:busy",
         {"opening", "closed"},
         "Unity Inter. Failed to Show"},
        {qb::AdKind::Rewarded, "fail:busy", {"opening", "closed"}, "Unity Rewarded Failed to Show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The show outcome goes into the default section, so it applies to whichever format the
        // case shows.
        start(R"({"default": {"latency": 0.5, "shows": [")" + std::string(c.show) + R"("]}})");
        ASSERT_TRUE(runUntil([&] { return loaded(c.kind); }, 2));
        show(c.kind);
        // Checked before another frame runs: the opening is reported within the call itself, while
        // the failure arrives later from the task.
        EXPECT_EQ(mediation.names(), Calls{"opening"}) << "nothing more while the request runs";
        ASSERT_TRUE(runUntil([&] { return loggedLines(c.line) == 1; }, 1));
        EXPECT_EQ(mediation.names(), c.reports);
        EXPECT_TRUE(gateOpen());
        // A failed show uses up the ad; the flag must not claim that it can be shown again.
        EXPECT_FALSE(loaded(c.kind));
        EXPECT_FALSE(screen());
    }
}

TEST_F(UnityAdapterTest, AsBannerProviderItPassesTheBannerOnOnceTheMainScreenIsUp) {
    start(R"({"default": {"latency": 0.5}})", true);
    // Long enough for a provider that ignored isMainScreen to have passed the banner on already.
    runFor(2);
    EXPECT_TRUE(mediation.calls.empty()) << "waits for the main screen";
    PuzzleManager::manager->isMainScreen = true;
    runFor(1);
    EXPECT_EQ(mediation.names(), Calls{"banner"});
    EXPECT_EQ(loggedLines("banner loadedd-------"), 1u);
    // The adapter logs its line and asks mediation for the next banner without a load of its own
    // reaching the network.
    EXPECT_EQ(steps(qb::AdKind::Banner, "load"), 0) << "no unity banner";
}

}  // namespace
