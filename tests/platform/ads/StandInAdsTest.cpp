// The stand-in ad networks: outcomes in turn or by seeded chance, latency, show failures, the
// timed viewer and the rewarded countdown, all stepped in frame time on a fixed step.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ads/SdkEventQueue.h"
#include "platform/ads/StandInAds.h"
#include "platform/base/Trace.h"

namespace {

using qb::AdKind;
using Results = std::vector<std::string>;

// The fixed frame step: half a second is 30 frames.
constexpr double kDt = 1.0 / 60.0;

// A stand-in on its own frame clock, the way GameServices steps it.
class StandIn {
  public:
    explicit StandIn(const std::string& profile)
        : ads(qb::AdProfile::parse(profile, "test.json"), queue, qb::StandInAds::Viewer::Timed,
              &trace) {
        // steps() reads the recorded events, so recording has to be on before the first request or
        // show.
        trace.setRecording(true);
        trace.setClock([this] { return now; });
    }
    // The clock moves first, then the boundary raises what has fallen due, then the queue delivers
    // it, so an event is heard in the very frame in which it is due.
    void frame() {
        now += kDt;
        ads.frameBoundary(now);
        queue.deliver();
    }
    // The margin absorbs rounding: a sum of steps that falls a hair short of the end would
    // otherwise cost one frame too many.
    void runFor(double seconds) {
        const double end = now + seconds;
        while (now < end - 1e-9) frame();
    }
    // Loads `count` interstitials of admob one after another, each once the last has answered.
    Results loads(int count, AdKind kind = AdKind::Interstitial) {
        Results out;
        for (int i = 0; i < count; ++i) {
            const size_t before = out.size();
            // The handler writes into a local of this function, which holds because the loop below
            // does not go on until the answer is in. A request that is never answered would keep
            // it there for good.
            ads.request("admob", kind, alive, [&](const qb::StandInAds::Result& r) {
                out.push_back(r.ok ? "fill" : r.thrown ? "thrown:" + r.error : r.error);
            });
            while (out.size() == before) frame();
        }
        return out;
    }
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const auto& e : trace.recorded())
            if (e["event"] == "ad_sdk") out.push_back(e["step"].get<std::string>());
        return out;
    }

    // The trace and the queue are declared before the ads that use them, so they are built first
    // and destroyed last.
    qb::Trace trace;
    qb::SdkEventQueue queue;
    qb::StandInAds ads;
    double now = 0;
    // Passed with each request and show as the owner; while it lives, their events are delivered.
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

// Six loads over a list of four run past its end: the fifth and sixth get the first two outcomes
// again.
TEST(StandInAdsTest, FixedOutcomesComeInTurnAndStartAgainAfterTheLast) {
    StandIn s(R"({"networks": {"admob": {"interstitial":
                  {"outcomes": ["fill", "nofill", "error:timeout", "throw:lost"], "latency": 0}}}})");
    EXPECT_EQ(s.loads(6),
              (Results{"fill", "No fill", "timeout", "thrown:lost", "fill", "No fill"}));
    EXPECT_EQ(s.loads(1, AdKind::Rewarded), Results{"fill"}) << "another kind has the defaults";
}

TEST(StandInAdsTest, FillRateDrawsFromItsSeedAlone) {
    const auto run = [](int seed) {
        StandIn s(R"({"default": {"fillRate": 0.5, "latency": 0, "seed": )" + std::to_string(seed) +
                  "}}");
        return s.loads(40);
    };
    const Results first = run(7);
    EXPECT_EQ(run(7), first) << "the same seed, the same outcomes";
    EXPECT_NE(run(8), first);
    const auto fills = std::count(first.begin(), first.end(), "fill");
    EXPECT_GT(fills, 8);
    EXPECT_LT(fills, 32);
    for (const char* rate : {"0", "1"}) {
        StandIn s(std::string(R"({"default": {"latency": 0, "fillRate": )") + rate + "}}");
        EXPECT_EQ(s.loads(10), Results(10, rate == std::string("1") ? "fill" : "No fill"));
    }
}

TEST(StandInAdsTest, AnOutcomeArrivesAfterItsLatencyOfFrameTime) {
    StandIn s(R"({"default": {"latency": 0.5}})");
    bool done = false;
    s.ads.request("admob", AdKind::Interstitial, s.alive,
                  [&](const qb::StandInAds::Result&) { done = true; });
    // This is 29 frames, one short of the latency.
    s.runFor(0.5 - kDt);
    EXPECT_FALSE(done);
    s.frame();
    EXPECT_TRUE(done) << "at 30 frames of 1/60 s, whose sum falls short of 0.5";
}

TEST(StandInAdsTest, EventsOfAnObjectThatIsGoneAreDropped) {
    StandIn s(R"({"default": {"latency": 0.1}})");
    auto alive = std::make_shared<int>(0);
    bool done = false;
    s.ads.request("admob", AdKind::Interstitial, alive,
                  [&](const qb::StandInAds::Result&) { done = true; });
    // The owner goes before any frame has run, so the request is still pending. The second that
    // follows is ten times its latency, enough for a late answer to show itself.
    alive.reset();
    s.runFor(1);
    EXPECT_FALSE(done);
}

// A full-screen ad from its show to its close, as the viewer and the profile play it.
struct Showing {
    std::vector<std::string> events;
    // Stays -1 until the ad closes; showOnce() then turns it from a clock time into seconds since
    // the show.
    double closedAt = -1;
};

// Shows one ad with no load before it and steps frames until it closes or fails.
Showing showOnce(StandIn& s, AdKind kind) {
    Showing out;
    qb::StandInAds::ShowEvents e;
    e.presented = [&] { out.events.push_back("presented"); };
    e.failed = [&](const qb::StandInAds::Result& r) {
        out.events.push_back((r.thrown ? "thrown:" : "failed:") + r.error);
    };
    e.earned = [&](const qb::AdProfile::Reward& r) {
        // The cast makes an amount of 5 read "5" in the event text, without decimals.
        out.events.push_back("earned:" + r.type + ":" + std::to_string(static_cast<int>(r.amount)));
    };
    e.closed = [&] {
        out.events.push_back("closed");
        out.closedAt = s.now;
    };
    const double start = s.now;
    s.ads.show("admob", kind, s.alive, e);
    // Goes on while nothing has come yet or the last event was "presented" or "earned"; a failure
    // ends the wait because no close follows it. The cap of 1000 frames, some 16.7 seconds, keeps
    // an ad that never closes from hanging the test.
    for (int i = 0; i < 1000 && out.closedAt < 0 &&
                    (out.events.empty() || out.events.back() == "presented" ||
                     out.events.back().rfind("earned", 0) == 0);
         ++i)
        s.frame();
    if (out.closedAt >= 0) out.closedAt -= start;
    return out;
}

TEST(StandInAdsTest, ShowsFailInTurnAndTheViewerClosesAfterItsTime) {
    StandIn s(R"({"networks": {"admob": {"interstitial":
                  {"shows": ["ok", "fail:busy", "throw:gone"], "viewSeconds": 2}}}})");
    const Showing first = showOnce(s, AdKind::Interstitial);
    EXPECT_EQ(first.events, (std::vector<std::string>{"presented", "closed"}));
    EXPECT_NEAR(first.closedAt, 2, 2 * kDt);
    EXPECT_EQ(showOnce(s, AdKind::Interstitial).events, std::vector<std::string>{"failed:busy"});
    EXPECT_EQ(showOnce(s, AdKind::Interstitial).events, std::vector<std::string>{"thrown:gone"});
    EXPECT_FALSE(s.ads.screen());
}

// The countdown is 2 seconds in both cases: a view of 3 outlasts it and earns the reward before
// the close, a view of 1 closes first and earns nothing.
TEST(StandInAdsTest, RewardComesAtTheEndOfItsCountdownOnlyIfTheAdIsStillOpen) {
    const struct {
        double view;
        std::vector<std::string> events;
    } cases[] = {
        {3, {"presented", "earned:gems:5", "closed"}},
        {1, {"presented", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        StandIn s(R"({"default": {"rewardSeconds": 2, "reward": {"type": "gems", "amount": 5},
                      "viewSeconds": )" +
                  std::to_string(c.view) + "}}");
        EXPECT_EQ(showOnce(s, AdKind::Rewarded).events, c.events);
    }
}

// The second show is for another network, so the limit holds across networks and not just within
// one.
TEST(StandInAdsTest, OneFullScreenAdAtATime) {
    StandIn s(R"({"default": {"viewSeconds": 5}})");
    std::string second;
    qb::StandInAds::ShowEvents e;
    // Needs no handlers, as this ad is followed through screen() and the trace.
    s.ads.show("admob", AdKind::Interstitial, s.alive, {});
    s.frame();
    ASSERT_TRUE(s.ads.screen());
    EXPECT_EQ(s.ads.screen()->network, "admob");
    e.failed = [&](const qb::StandInAds::Result& r) { second = r.error; };
    s.ads.show("facebook", AdKind::Interstitial, s.alive, e);
    s.frame();
    EXPECT_EQ(second, "Another ad is on screen");
    s.ads.closeScreen();
    EXPECT_FALSE(s.ads.screen()) << "the player's close takes it down at once";
    // The screen is already down, but the trace does not have the close yet; that step comes with
    // the next frame.
    EXPECT_EQ(s.steps(), (std::vector<std::string>{"show", "presented", "show", "show_failed"}));
    s.frame();
    EXPECT_EQ(s.steps().back(), "closed");
}

}  // namespace
