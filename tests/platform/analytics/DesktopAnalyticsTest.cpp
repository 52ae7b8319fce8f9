// DesktopAnalytics: the profile's status after its delay on a worker thread, a check that never
// finishes, and dropped checks that never call back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/analytics/DesktopAnalytics.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using Status = DependencyCheck::Status;

// Polls until the condition holds; the minute is a hang guard, not a measure of the wait.
bool eventually(const std::function<bool()>& condition) {
    // The steady clock does not jump when the system time is changed, so the limit holds.
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(DesktopAnalyticsTest, ReportsTheProfileStatusAfterItsDelayOnAWorkerThread) {
    for (const char* status : {"Available", "UnavailableMissing"}) {
        SCOPED_TRACE(status);
        // The settings are the delay in seconds, the status name to report and whether the check
        // never finishes.
        DesktopAnalytics analytics({0.05, status, false});
        // The callback writes the two plain variables first and this atomic last. Reading it as
        // true therefore makes both writes visible to the test thread; setting it earlier would be
        // a data race.
        std::atomic<bool> done = false;
        std::string reported;
        std::thread::id on;
        const auto started = std::chrono::steady_clock::now();
        DependencyCheck check = analytics.checkAndFixDependencies([&](const Status& s) {
            reported = s.name;
            on = std::this_thread::get_id();
            done = true;
        });
        ASSERT_TRUE(eventually([&] { return done.load(); }));
        // Only the lower bound is checked, since a busy machine may add any amount to the 50 ms.
        EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
        EXPECT_EQ(reported, status);
        EXPECT_EQ(Status{reported}.available(), std::string(status) == "Available");
        EXPECT_NE(on, std::this_thread::get_id());
    }
}

TEST(DesktopAnalyticsTest, ANeverFinishingCheckStopsWithTheSdkAndNeverCallsBack) {
    std::atomic<bool> called = false;
    {
        // The inner scope ends the check and then the SDK, in reverse order of declaration, while
        // the flag they refer to still lives.
        DesktopAnalytics analytics({0, "Available", true});
        DependencyCheck check =
            analytics.checkAndFixDependencies([&](const Status&) { called = true; });
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(called);
    }  // joins at once
    EXPECT_FALSE(called);
}

TEST(DesktopAnalyticsTest, ADroppedCheckNeverCallsBack) {
    DesktopAnalytics analytics({0.05, "Available", false});
    std::atomic<bool> called = false;
    DependencyCheck check =
        analytics.checkAndFixDependencies([&](const Status&) { called = true; });
    // Dropped right after the start, inside the 50 ms delay. The 120 ms sleep then outlasts that
    // delay, so a late call would be seen.
    check.drop();
    std::this_thread::sleep_for(120ms);
    EXPECT_FALSE(called);
}

TEST(DesktopAnalyticsTest, DroppingWaitsForAContinuationThatIsRunning) {
    DesktopAnalytics analytics({0, "Available", false});
    std::atomic<bool> running = false, finished = false;
    DependencyCheck check = analytics.checkAndFixDependencies([&](const Status&) {
        running = true;
        std::this_thread::sleep_for(50ms);
        finished = true;
    });
    // Waiting for the flag makes drop() land inside the continuation's 50 ms sleep. If drop()
    // returned without waiting, the second flag would still be false below.
    ASSERT_TRUE(eventually([&] { return running.load(); }));
    check.drop();
    EXPECT_TRUE(finished) << "what the continuation touches may go once drop() returns";
}

TEST(DesktopAnalyticsTest, CollectionSwitchAndSecondSdkStarts) {
    DesktopAnalytics analytics({});
    EXPECT_FALSE(analytics.collectionEnabled());
    analytics.setCollectionEnabled(true);
    EXPECT_TRUE(analytics.collectionEnabled());
    analytics.startSecond();
    // Each call counts, with no check for an earlier start, so two calls give 2.
    analytics.startSecond();
    EXPECT_EQ(analytics.secondStarts(), 2);
    EXPECT_FALSE(analytics.runsOnIos());
}

}  // namespace
}  // namespace qb
