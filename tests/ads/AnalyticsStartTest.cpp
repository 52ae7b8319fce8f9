// Analytics start-up: the first SDK's dependency check on a worker thread sets the flag either way;
// the second SDK starts on the first frame, or on iOS from any tracking-permission answer.
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "ads/analytics/GameAnalyticsManager.h"

namespace {

// Boots the scene with dependency checks that differ in delay and status, then reads back the
// isCalled flag, the collection switch, the log and the requests that follow. The check runs in
// real time, so its tests step frames with pumpUntil, while the second SDK is judged by counting
// starts over game time. A test that swaps the analytics service does so between creating the game
// and loadScene, so the scene's components start with the replacement.
class AnalyticsStartTest : public ConfigFixture {};

TEST_F(AnalyticsStartTest, AvailableDependenciesSwitchCollectionOn) {
    bootGame({0.05, "Available", false});
    // Still false after the two frames of bootGame, because the check takes 0.05 s of real time;
    // otherwise the wait below would prove nothing.
    EXPECT_FALSE(FireBaseManager::manager->isCalled);
    // load() makes the lambda return a plain bool; without it the deduced return type would be the
    // atomic itself, which cannot be copied.
    ASSERT_TRUE(pumpUntil([] { return FireBaseManager::manager->isCalled.load(); }));
    EXPECT_TRUE(analytics->collectionEnabled());
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(kConfigPath) > 0; }));
    EXPECT_TRUE(logged("Could not resolve").empty());
}

TEST_F(AnalyticsStartTest, FailedCheckIsLoggedWithItsStatusAndTheFetchGoesAhead) {
    bootGame({0.05, "UnavailableMissing", false});
    // hasData is set only once a fetched record has been applied, so reaching it shows that the
    // failed check did not block the fetch.
    ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
    EXPECT_EQ(logged("Could not resolve all Firebase dependencies: UnavailableMissing").size(), 1u);
    EXPECT_FALSE(analytics->collectionEnabled());
    EXPECT_TRUE(FireBaseManager::manager->isCalled);
}

TEST_F(AnalyticsStartTest, WithoutAnAnalyticsSdkTheFlagIsSetAtOnce) {
    makeOnline();
    // makeOnline and loadScene are called separately to leave room for this; bootGame would load
    // the scene with the service still in place.
    engine->setService<qb::Analytics>(nullptr);  // a platform without one
    engine->loadScene(0);
    runFor(2 * kDt);
    EXPECT_TRUE(FireBaseManager::manager->isCalled);
    EXPECT_TRUE(log.contains("No analytics SDK on this platform"));
    ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
}

TEST_F(AnalyticsStartTest, SecondSdkStartsOnTheFirstFrameOutsideIos) {
    bootGame();
    EXPECT_EQ(analytics->secondStarts(), 1);
    // A further second of frames shows that the start is not repeated on later ones.
    runFor(1);
    EXPECT_EQ(analytics->secondStarts(), 1);
}

// The desktop SDKs told to run on iOS.
class IosAnalytics : public qb::Analytics {
  public:
    qb::DependencyCheck checkAndFixDependencies(
        qb::DependencyCheck::Continuation continuation) override {
        return desktop.checkAndFixDependencies(std::move(continuation));
    }
    void setCollectionEnabled(bool enabled) override { desktop.setCollectionEnabled(enabled); }
    bool collectionEnabled() const override { return desktop.collectionEnabled(); }
    void startSecond() override { desktop.startSecond(); }
    // The one answer that is not forwarded, and the one that keeps the first frame from starting
    // the second SDK.
    bool runsOnIos() const override { return true; }

    qb::DesktopAnalytics desktop{{0, "Available", false}};
};

TEST_F(AnalyticsStartTest, OnIosEachTrackingAnswerStartsTheSecondSdk) {
    make();
    IosAnalytics ios;
    engine->setService<qb::Analytics>(&ios);
    engine->loadScene(0);
    runFor(1);
    EXPECT_EQ(ios.desktop.secondStarts(), 0);
    auto* starter = find("Game/Ads")->getComponent<GameAnalyticsManager>();
    const qb::ComponentType* type = qb::ComponentRegistry::instance().typeOf(*starter);
    using Answer = void (GameAnalyticsManager::*)();
    // Each registered name is paired with its member function, so the loop can check the lookup by
    // name and still make a direct call.
    const std::pair<const char*, Answer> answers[] = {
        {"GameAnalyticsATTListenerNotDetermined",
         &GameAnalyticsManager::GameAnalyticsATTListenerNotDetermined},
        {"GameAnalyticsATTListenerRestricted",
         &GameAnalyticsManager::GameAnalyticsATTListenerRestricted},
        {"GameAnalyticsATTListenerDenied", &GameAnalyticsManager::GameAnalyticsATTListenerDenied},
        {"GameAnalyticsATTListenerAuthorized",
         &GameAnalyticsManager::GameAnalyticsATTListenerAuthorized},
    };
    int starts = 0;
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        EXPECT_NE(type->method(name), nullptr) << "a scene can bind it";
        (starter->*answer)();
        // Every answer adds a start, so the count runs from 1 to 4; an earlier answer does not use
        // up the later ones.
        EXPECT_EQ(ios.desktop.secondStarts(), ++starts);
    }
    destroyGame();  // before the analytics it points at
}

}  // namespace
