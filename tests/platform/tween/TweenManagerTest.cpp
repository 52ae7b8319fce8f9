// Tests of tween timing, time sources, kills, callbacks and handles, driven by game time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace qb {
namespace {

class TweenManagerTest : public testing::Test {
  protected:
    TweenManagerTest() { trace.setRecording(true); }

    // One engine frame: the clock advances, the frame's game code may run, then the tweens step.
    void frame(double dt = 1.0 / 60, const std::function<void()>& gameCode = {}) {
        clock.advance(dt);
        if (gameCode) gameCode();
        tweens.step();
    }
    void frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    Tween tweenFloat(float& value, float end, double duration) {
        return tweens.to(
            &value, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    Tween tweenVec3(Vec3& value, Vec3 end, double duration) {
        return tweens.to(
            &value, [&value] { return value; }, [&value](Vec3 v) { value = v; }, end, duration);
    }

    std::vector<std::string> traceEvents() const {
        std::vector<std::string> events;
        for (const auto& line : trace.recorded())
            events.push_back(
                line["event"].get<std::string>() + " " + line.value("name", "") +
                (line.contains("completed") && !line["completed"].get<bool>() ? " killed" : ""));
        return events;
    }

    Clock clock;
    Trace trace;
    TweenManager tweens{clock, &trace};
};

// The fly-back of a released object: it stays at the release point in the frame of the release,
// then arrives after the duration, at the end value exactly, at every frame rate.
TEST_F(TweenManagerTest, MovesFromTheNextFrameAndEndsExactlyOnTime) {
    struct Case {
        int fps, framesToEnd;
    };
    for (Case c : {Case{30, 6}, Case{60, 12}, Case{120, 24}, Case{144, 29}, Case{300, 60}}) {
        SCOPED_TRACE(c.fps);
        Clock clock;
        TweenManager tweens(clock, nullptr);
        const double dt = 1.0 / c.fps;
        const Vec3 release{2.3f, -1.7f, 0.1f}, rest{0.3f, 0.7f, 0};
        Vec3 position = release;
        uint64_t completedFrame = 0;

        clock.advance(dt);
        tweens
            .to(
                &position, [&] { return position; }, [&](Vec3 v) { position = v; }, rest, 0.2)
            .setEase(Ease::Flash)
            .onComplete([&] { completedFrame = clock.frameCount(); });
        const uint64_t createdFrame = clock.frameCount();
        tweens.step();
        EXPECT_EQ(position, release);

        while (completedFrame == 0 && clock.frameCount() < createdFrame + 1000) {
            clock.advance(dt);
            tweens.step();
        }
        EXPECT_EQ(completedFrame - createdFrame, uint64_t(c.framesToEnd));
        EXPECT_EQ(position, rest);
        EXPECT_EQ(tweens.liveCount(), 0u);
    }
}

TEST_F(TweenManagerTest, DurationZeroEndsAtTheNextStep) {
    float value = 0.25f;
    int completions = 0;
    frame(1.0 / 60, [&] { tweenFloat(value, 0.8f, 0).onComplete([&] { ++completions; }); });
    EXPECT_EQ(value, 0.25f);
    frame();
    EXPECT_EQ(value, 0.8f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, UsesTheDefaultEaseWhenNoneIsSet) {
    Color color{1, 1, 1, 0};
    const Color end{0, 0.5f, 1, 1};
    frame(0.25, [&] {
        tweens.to(
            &color, [&] { return color; }, [&](Color c) { color = c; }, end, 1.0);
    });
    frames(2, 0.25);
    const float e = evaluateEase(kDefaultEase, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 1 - e);
    EXPECT_FLOAT_EQ(color.g, 1 - 0.5f * e);
    EXPECT_FLOAT_EQ(color.b, 1);
    EXPECT_FLOAT_EQ(color.a, e);
}

// The fxcorrect reveal: a float from 1 to 0 after a 1 s delay, sound on start, value on update.
TEST_F(TweenManagerTest, DelayThenStartCallbackBeforeTheFirstUpdate) {
    float clip = 1;
    std::vector<std::string> log;
    uint64_t created = 0;
    frame(1.0 / 60, [&] {
        created = clock.frameCount();
        tweens.fromTo(&clip, 1, 0, 0.2, [&](float v) { clip = v; })
            .setDelay(1)
            .onStart(
                [&] { log.push_back("start " + std::to_string(clock.frameCount() - created)); })
            .onUpdate(
                [&] { log.push_back("update " + std::to_string(clock.frameCount() - created)); })
            .onComplete(
                [&] { log.push_back("complete " + std::to_string(clock.frameCount() - created)); });
    });
    frames(59);
    EXPECT_TRUE(log.empty());  // 59 frames of 1/60 s: still in the delay
    frame();
    ASSERT_EQ(log, (std::vector<std::string>{"start 60", "update 60"}));
    EXPECT_NEAR(clip, 1, 1e-4);
    frames(12);
    EXPECT_EQ(log.back(), "complete 72");
    EXPECT_EQ(log[log.size() - 2], "update 72");
    EXPECT_EQ(clip, 0);
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    frame(0.25, [&] { tweenFloat(value, 10, 1).setDelay(0.5).setEase(Ease::Linear); });
    frame(0.25);
    value = 4;  // moved by someone else during the delay
    frame(0.25);
    EXPECT_EQ(value, 4);
    frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 7);
}

// The house interstitial sets the time scale to 0; its own tweens run in real time.
TEST_F(TweenManagerTest, GameTimeTweenWaitsAtTimeScaleZeroWhileRealTimeOneRuns) {
    float game = 0, real = 0;
    clock.setTimeScale(0);
    frame(1.0 / 60, [&] {
        tweenFloat(game, 1, 0.3);
        tweenFloat(real, 1, 0.3).setRealtime();
    });
    frames(18);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(tweens.liveCount(), 1u);

    clock.setTimeScale(1);
    frames(17);
    EXPECT_GT(game, 0);
    EXPECT_LT(game, 1);
    frame();
    EXPECT_EQ(game, 1);
}

TEST_F(TweenManagerTest, KillTargetEndsItsTweensSilently) {
    float a = 0, b = 0;
    std::vector<std::string> callbacks;
    Tween running, waiting, other;
    frame(1.0 / 60, [&] {
        running = tweenFloat(a, 1, 1).setName("a").onComplete([&] { callbacks.push_back("a"); });
        waiting = tweens
                      .to(
                          &a, [] { return 0.0f; }, [&](float v) { a = v; }, 5, 1)
                      .setName("a later")
                      .setDelay(5)
                      .onStart([&] { callbacks.push_back("a later"); });
        other = tweenFloat(b, 1, 0.5).setName("b").onComplete([&] { callbacks.push_back("b"); });
    });
    frames(10);
    const float killedAt = a;
    ASSERT_GT(killedAt, 0);

    tweens.killTarget(&a);  // the object dies at the end of the frame
    EXPECT_FALSE(running.isActive());
    EXPECT_FALSE(waiting.isActive());
    EXPECT_TRUE(other.isActive());
    frames(400);
    EXPECT_EQ(a, killedAt);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(callbacks, std::vector<std::string>{"b"});
    // The waiting tween never started, so it leaves no trace.
    EXPECT_EQ(traceEvents(), (std::vector<std::string>{"tween_start a", "tween_start b",
                                                       "tween_end a killed", "tween_end b"}));
}

// The wrong-answer flash: a fade in whose completion starts the fade out.
TEST_F(TweenManagerTest, CompleteCallbackStartsTheNextTweenForTheNextFrame) {
    float alpha = 0;
    frame(1.0 / 60,
          [&] { tweenFloat(alpha, 1, 0.2).onComplete([&] { tweenFloat(alpha, 0, 0.5); }); });
    frames(12);
    EXPECT_EQ(alpha, 1);  // the fade out was created in this frame and has not moved yet
    EXPECT_EQ(tweens.liveCount(), 1u);
    frames(29);
    EXPECT_GT(alpha, 0);
    frame();
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(TweenManagerTest, CallbacksMayKillAnyTween) {
    float first = 0, self = 0, last = 0, atStart = 0;
    Tween firstTween, selfTween, lastTween, atStartTween;
    int selfUpdates = 0, atStartUpdates = 0;
    frame(1.0 / 60, [&] {
        atStartTween =
            tweenFloat(atStart, 1, 1).onStart([&] { atStartTween.kill(); }).onUpdate([&] {
                ++atStartUpdates;
            });
        firstTween = tweenFloat(first, 1, 1);
        selfTween = tweenFloat(self, 1, 1).onUpdate([&] {
            ++selfUpdates;
            if (selfUpdates == 3) {
                selfTween.kill();
                firstTween.kill();  // already stepped in this frame
                lastTween.kill();   // not stepped yet: must not move in this frame
            }
        });
        lastTween = tweenFloat(last, 1, 1);
    });
    frames(2);
    const float lastBefore = last;
    frames(5);
    EXPECT_EQ(atStart, 0);
    EXPECT_EQ(atStartUpdates, 0);
    EXPECT_EQ(selfUpdates, 3);
    EXPECT_EQ(last, lastBefore);
    EXPECT_EQ(tweens.liveCount(), 0u);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);
}

// Many tweens created from inside a callback: the pool grows while the step holds a slot.
TEST_F(TweenManagerTest, CallbacksMayCreateManyTweens) {
    std::vector<float> values(1000, 0.0f);
    float driver = 0;
    int completions = 0;
    frame(1.0 / 60, [&] {
        tweenFloat(driver, 1, 0.1).onUpdate([&] {
            if (driver > 0.5f && completions == 0 && tweens.liveCount() == 1)
                for (float& v : values) tweenFloat(v, 1, 0.1).onComplete([&] { ++completions; });
        });
    });
    frames(20);
    EXPECT_EQ(driver, 1);
    EXPECT_EQ(completions, 1000);
    for (float v : values) EXPECT_EQ(v, 1);
}

TEST_F(TweenManagerTest, HandleOfAnEndedTweenIsHarmless) {
    float a = 0, b = 0;
    Tween ended;
    frame(1.0 / 60, [&] { ended = tweenFloat(a, 1, 0); });
    frame();
    EXPECT_FALSE(ended.isActive());

    // The freed slot goes to the next tween; the old handle must not reach it.
    Tween next;
    frame(1.0 / 60, [&] {
        next = tweenFloat(b, 1, 0.5);
        ended.setEase(Ease::Flash).setDelay(3).onComplete([] { FAIL(); }).kill();
    });
    EXPECT_TRUE(next.isActive());
    EXPECT_NE(next, ended);
    frames(30);
    EXPECT_EQ(b, 1);

    Tween none;
    none.setName("none").kill();
    EXPECT_FALSE(none.isActive());
}

TEST_F(TweenManagerTest, TraceNamesStartAndEnd) {
    float value = 0;
    frame(1.0 / 60, [&] { tweenFloat(value, 1, 0.1).setName("star").setDelay(0.1); });
    frames(6);
    ASSERT_EQ(trace.recorded().size(), 1u);
    EXPECT_EQ(trace.recorded()[0]["event"], "tween_start");
    EXPECT_EQ(trace.recorded()[0]["name"], "star");
    EXPECT_DOUBLE_EQ(trace.recorded()[0]["duration"].get<double>(), 0.1);
    frames(6);
    ASSERT_EQ(trace.recorded().size(), 2u);
    EXPECT_EQ(trace.recorded()[1]["event"], "tween_end");
    EXPECT_EQ(trace.recorded()[1]["completed"], true);
}

}  // namespace
}  // namespace qb
