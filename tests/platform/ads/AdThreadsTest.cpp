// Events that SDKs raise on other threads reach the game on the main thread only, at the frame
// boundary, in the order they were raised. test.sh runs these under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "platform/ads/AppState.h"
#include "platform/ads/SdkEventQueue.h"
#include "platform/ads/StandInAds.h"

namespace {

// The order is checked for each worker by itself, since the two may interleave in any way. The
// vector and the offMain flag are deliberately plain: they are touched only by delivered events,
// so an event run on a worker would also be a data race for ThreadSanitizer to report.
TEST(AdThreads, EventsPostedOnWorkersRunOnTheMainThreadInPostingOrder) {
    qb::SdkEventQueue queue;
    const std::thread::id main = std::this_thread::get_id();
    constexpr int kPerWorker = 2000;
    std::vector<std::pair<int, int>> ran;  // (worker, n), main thread only
    bool offMain = false;
    // Atomic because the workers raise it while the main thread polls it.
    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 2; ++w)
        workers.emplace_back([&, w] {
            for (int n = 0; n < kPerWorker; ++n)
                queue.post([&, w, n] {
                    offMain = offMain || std::this_thread::get_id() != main;
                    ran.push_back({w, n});
                });
            // Counted after the worker's last post. The delivery loop reads this count before the
            // queue's size, so once it sees 2 no post is still to come, and an empty queue really
            // is the end.
            ++finished;
        });
    // Frames go on while the workers post.
    while (finished < 2 || queue.pending() > 0) queue.deliver();
    for (std::thread& t : workers) t.join();
    EXPECT_FALSE(offMain);
    ASSERT_EQ(ran.size(), 2u * kPerWorker);
    // The number expected next from each worker; a lost, repeated or swapped event breaks the
    // sequence.
    int next[2] = {0, 0};
    for (const auto& [w, n] : ran) EXPECT_EQ(n, next[w]++) << "worker " << w;
}

TEST(AdThreads, StandInDrawsOnItsWorkerAndTheGameHearsOnlyAtDelivery) {
    qb::SdkEventQueue queue;
    qb::StandInAds ads(qb::AdProfile::parse(R"({"default": {"latency": 0.25}})", "test.json"),
                       queue, qb::StandInAds::Viewer::Timed, nullptr);
    EXPECT_NE(ads.workerThread(), std::this_thread::get_id());
    const std::thread::id main = std::this_thread::get_id();
    // The token that stands for the requesting object; it must outlive the delivery or the answers
    // would be dropped.
    auto alive = std::make_shared<int>(0);
    std::vector<int> answered;
    bool offMain = false;
    for (int i = 0; i < 20; ++i)
        ads.request("admob", qb::AdKind::Interstitial, alive,
                    [&, i](const qb::StandInAds::Result&) {
                        offMain = offMain || std::this_thread::get_id() != main;
                        answered.push_back(i);
                    });
    double now = 0;
    // Steps the boundary at 0, 0.05, 0.1, 0.15 and 0.2. The small margin keeps rounding in the sum
    // from letting a sixth step in, so the call after the loop is the first at 0.25.
    for (; now < 0.25 - 1e-9; now += 0.05) {
        ads.frameBoundary(now);
        queue.deliver();
    }
    EXPECT_TRUE(answered.empty()) << "not before the latency";
    ads.frameBoundary(now);
    EXPECT_EQ(queue.pending(), 20u) << "raised on the worker by the time the boundary returns";
    EXPECT_TRUE(answered.empty()) << "and held for the delivery";
    queue.deliver();
    EXPECT_FALSE(offMain);
    std::vector<int> inOrder(20);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // All twenty fall due at the same boundary, so equal times must not disturb the order of the
    // requests.
    EXPECT_EQ(answered, inOrder);
}

// Four reports make only two events: the notifier starts in the foreground, so the first report
// changes nothing, and the second Background repeats the state before it.
TEST(AdThreads, AppStateChangesReachListenersAtTheBoundaryOnce) {
    qb::SdkEventQueue queue;
    qb::AppStateNotifier notifier(queue);
    std::vector<qb::AppState> heard;
    auto subscription = notifier.subscribe([&](qb::AppState s) { heard.push_back(s); });
    notifier.report(qb::AppState::Foreground);  // already there
    notifier.report(qb::AppState::Background);
    notifier.report(qb::AppState::Background);  // focus lost, then minimised
    EXPECT_TRUE(heard.empty());
    notifier.report(qb::AppState::Foreground);
    queue.deliver();
    EXPECT_EQ(heard, (std::vector{qb::AppState::Background, qb::AppState::Foreground}));
    // The last state was Foreground, so the report that follows is a real change, and the silence
    // comes from the dropped subscription, not from the filter on repeats.
    subscription.reset();
    notifier.report(qb::AppState::Background);
    queue.deliver();
    EXPECT_EQ(heard.size(), 2u) << "a dropped subscription hears nothing";
}

}  // namespace
