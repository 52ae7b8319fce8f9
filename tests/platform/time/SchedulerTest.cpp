// Scheduler: resume frames across frame rates, time scale, schedule order, owners, delayed calls,
// trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/Scheduler.h"
#include "platform/time/SchedulerFixture.h"

namespace qb {
namespace {

// Checks on which frame and in what order Scheduler resumes coroutines and runs delayed calls.
// Small coroutines await a step and then note a frame number or a name, which the tests compare
// with exact values. Time moves only when a test advances the clock, and due work runs in
// update(), so expected frames can be counted from the calls. The coroutines write to the test's
// locals through references, so those must live for as long as a sequence can still resume.
Sequence recordFrameAfter(Wait step, const Clock& clock, uint64_t& resumedOn) {
    co_await std::move(step);
    resumedOn = clock.frameCount();
}

TEST(SchedulerFrameRates, WaitsEndOnTheExpectedFrame) {
    struct Case {
        int fps;
        double seconds;
        uint64_t frames;  // frames after the start on which the wait ends
    };
    // A wait ends on the first frame at or after its due time: 0.2 s at 144 fps is 28.8 frames, so
    // frame 29. The other rows are whole numbers of frames, such as 0.3 s at 60 fps for 18, and
    // must not slip by a frame through rounding in the summed steps.
    const Case cases[] = {
        {30, 0.5, 15},   {30, 1.0, 30},   {30, 0.2, 6},    {30, 0.1, 3},      {60, 0.5, 30},
        {60, 1.0, 60},   {60, 0.2, 12},   {60, 0.3, 18},   {120, 0.5, 60},    {120, 1.0, 120},
        {120, 0.2, 24},  {144, 0.5, 72},  {144, 1.0, 144}, {144, 0.2, 29},    {144, 0.25, 36},
        {300, 0.5, 150}, {300, 1.0, 300}, {300, 0.2, 60},  {300, 15.0, 4500},
    };
    for (const Case& c : cases) {
        // Starting at frame 7 as well shows that a wait counts from its own start and not from the
        // clock's zero.
        for (const uint64_t startFrame : {0, 7}) {
            SCOPED_TRACE(std::to_string(c.fps) + " fps, wait " + std::to_string(c.seconds) +
                         " s from frame " + std::to_string(startFrame));
            Clock clock;
            Scheduler scheduler(clock);
            const double dt = 1.0 / c.fps;
            for (uint64_t i = 0; i < startFrame; ++i) clock.advance(dt);
            uint64_t gameFrame = 0, realFrame = 0, callFrame = 0;
            scheduler.start(recordFrameAfter(wait(c.seconds), clock, gameFrame), nullptr);
            scheduler.start(recordFrameAfter(waitRealtime(c.seconds), clock, realFrame), nullptr);
            scheduler.invoke([&] { callFrame = clock.frameCount(); }, c.seconds, nullptr);
            // The cap of twice the expected frames ends the loop if a wait never finishes; its
            // result then stays 0 and fails below.
            while (scheduler.liveCount() > 0 && clock.frameCount() < startFrame + 2 * c.frames) {
                clock.advance(dt);
                scheduler.update();
            }
            EXPECT_EQ(gameFrame, startFrame + c.frames);
            EXPECT_EQ(realFrame, startFrame + c.frames);
            EXPECT_EQ(callFrame, startFrame + c.frames);
        }
    }
}

class SchedulerTest : public SchedulerFixture {};

TEST_F(SchedulerTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    uint64_t gameFrame = 0, realFrame = 0, callFrame = 0, halfSpeedFrame = 0;
    scheduler.start(recordFrameAfter(wait(0.5), clock, gameFrame), &ownerA);
    scheduler.invoke([&] { callFrame = now(); }, 0.5, &ownerA);
    frames(10);
    clock.setTimeScale(0);
    scheduler.start(recordFrameAfter(waitRealtime(0.5), clock, realFrame), &ownerA);
    frames(190);
    // The real-time wait began at frame 10 and needs 30 frames, so it ends on frame 40 although
    // the game clock stands still.
    EXPECT_EQ(realFrame, 40u);
    EXPECT_EQ(gameFrame, 0u);
    EXPECT_EQ(callFrame, 0u);

    clock.setTimeScale(1);  // 20 of the 30 frames are left
    frames(30);
    // Game time had covered 10 of 30 frames before the stop at scale 0 and resumes at frame 200,
    // so 20 more give 220.
    EXPECT_EQ(gameFrame, 220u);
    EXPECT_EQ(callFrame, 220u);

    // At half speed, 0.5 s of game time takes 60 frames of 1/60 s. The wait starts at frame 230
    // and ends at 290.
    clock.setTimeScale(0.5);
    scheduler.start(recordFrameAfter(wait(0.5), clock, halfSpeedFrame), &ownerA);
    frames(100);
    EXPECT_EQ(halfSpeedFrame, 230u + 60u);
}

// The step and the name are taken by value because the coroutine outlives the expression that
// creates it; order stays the test's own vector.
Sequence recordAfter(Wait step, std::vector<std::string>& order, std::string name) {
    co_await std::move(step);
    order.push_back(std::move(name));
}

// Holds from the start, so a waitUntil on it shows the earliest frame on which conditions are
// checked.
bool alwaysTrue() {
    return true;
}

// Steps through wait(0) three times; a sequence started from update() does too.
Sequence zeroWaits(std::vector<uint64_t>& frames, const Clock& clock, int count) {
    for (int i = 0; i < count; ++i) {
        co_await wait(0);
        frames.push_back(clock.frameCount());
    }
}

Sequence startZeroWaitsLater(Scheduler& scheduler, std::vector<uint64_t>& frames,
                             const Clock& clock) {
    co_await wait(0.05);  // resumed inside update() of frame 3
    // Started in the middle of frame 3's update, so its first wait(0) may end no earlier than
    // frame 4.
    scheduler.start(zeroWaits(frames, clock, 2), nullptr);
}

TEST_F(SchedulerTest, NothingScheduledInAFrameFallsDueInThatFramesUpdate) {
    std::vector<uint64_t> fromStart, fromUpdate, calls, untils;
    scheduler.start(zeroWaits(fromStart, clock, 3), &ownerA);
    scheduler.start(startZeroWaitsLater(scheduler, fromUpdate, clock), &ownerA);
    scheduler.invoke(
        [&] {
            calls.push_back(now());
            // Scheduled from inside a running call with no delay: it must wait for frame 2, or
            // such a chain could keep one update() busy without end.
            scheduler.invoke([&] { calls.push_back(now()); }, 0, &ownerA);
        },
        0, &ownerA);
    frames(10);
    EXPECT_EQ(fromStart, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(fromUpdate, (std::vector<uint64_t>{4, 5}));
    EXPECT_EQ(calls, (std::vector<uint64_t>{1, 2}));

    // Scheduled inside frame 11 before update(), as a component's start() does.
    std::vector<std::string> order;
    // Advances without updating, which puts the test inside frame 11 with its update still to
    // come.
    clock.advance(1.0 / 60);
    scheduler.start(recordAfter(wait(0), order, "wait(0)"), &ownerA);
    scheduler.start(recordAfter(nextFrame(), order, "next frame"), &ownerA);
    scheduler.start(recordAfter(waitUntil(alwaysTrue), order, "until"), &ownerA);
    scheduler.invoke([&] { order.push_back("call"); }, 0, &ownerA);
    scheduler.update();
    // update() ran on the frame in which all four were scheduled, so none is due until frame 12.
    EXPECT_TRUE(order.empty());
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"wait(0)", "next frame", "until", "call"}));
}

TEST_F(SchedulerTest, WhatFallsDueInOneFrameRunsInScheduleOrder) {
    std::vector<std::string> order;
    scheduler.start(recordAfter(wait(0.9), order, "game 0.9"), &ownerA);
    scheduler.invoke([&] { order.push_back("call 0.3"); }, 0.3, &ownerB);
    scheduler.start(recordAfter(waitRealtime(0.1), order, "real 0.1"), &ownerB);
    scheduler.start(recordAfter(nextFrame(), order, "next frame"), &ownerA);
    scheduler.start(recordAfter(waitUntil(alwaysTrue), order, "until"), &ownerB);
    scheduler.invoke([&] { order.push_back("call 0"); }, 0, &ownerA);
    scheduler.start(recordAfter(wait(0.2), order, "game 0.2"), &ownerA);
    // One step of a full second makes all seven due together. The order is that of scheduling:
    // "game 0.9" comes first although "call 0" was due long before it.
    frame(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"game 0.9", "call 0.3", "real 0.1", "next frame",
                                               "until", "call 0", "game 0.2"}));
}

TEST_F(SchedulerTest, ScheduleOrderHoldsWhenMostOfManyWaitsFallDueTogether) {
    // Enough at once that the heap is swept rather than popped; every third one is stopped.
    std::vector<std::string> order, expected;
    for (int i = 0; i < 300; ++i) {
        // As 37 and 100 share no factor, the delays run through 0.01 to 1.00 in scrambled order,
        // three times over: 0.01, 0.38, 0.75, 0.12 and so on. Schedule order and due order
        // therefore differ.
        const double seconds = 0.01 * (1 + (i * 37) % 100);
        const SequenceHandle handle =
            scheduler.start(recordAfter(wait(seconds), order, std::to_string(i)), &ownerA);
        if (i % 3 == 0)
            handle.stop();
        else
            expected.push_back(std::to_string(i));
    }
    scheduler.start(recordAfter(wait(5.0), order, "later"), &ownerA);
    // 1.5 s is past all the short delays but not the 5 s wait, which has to stay behind when the
    // others are taken out.
    frame(1.5);
    EXPECT_EQ(order, expected);
    // Brings the clock to 5.5 s and shows that the remaining wait was still in place.
    frame(4.0);
    EXPECT_EQ(order.back(), "later");
}

TEST_F(SchedulerTest, StoppedWaitsLeaveTheHeapWithoutDisturbingTheRest) {
    std::vector<std::string> order;
    for (int i = 0; i < 1000; ++i)
        scheduler.start(recordAfter(wait(100), order, "stopped"), &ownerA);
    scheduler.start(recordAfter(wait(0.5), order, "game"), &ownerB);
    scheduler.start(recordAfter(waitRealtime(0.6), order, "real"), &ownerB);
    scheduler.invoke([&] { order.push_back("call"); }, 0.7, &ownerB);
    // Drops a thousand waits at once and leaves three, two on game time and one on real time.
    scheduler.cancelOwner(&ownerA);
    frames(60);
    EXPECT_EQ(order, (std::vector<std::string>{"game", "real", "call"}));
    // Sixty frames are far short of 100 s, so a count of 0 means the stopped waits are no longer
    // counted as live.
    EXPECT_EQ(scheduler.liveCount(), 0u);
}

// The Probe lives in the coroutine's frame, so its flag shows that the frame was destroyed even if
// the wait never ended.
Sequence guardedWait(bool& localDestroyed, std::vector<std::string>& order, std::string name) {
    Probe local(localDestroyed);
    co_await wait(1.0);
    order.push_back(std::move(name));
}

// Awaits the child sequence directly, without starting it on the scheduler, so stopping the parent
// has to destroy both frames.
Sequence parentOfGuarded(bool& parentLocal, bool& childLocal, std::vector<std::string>& order) {
    Probe local(parentLocal);
    co_await guardedWait(childLocal, order, "child");
    order.push_back("parent");
}

// Waits for a sequence that was started separately; being stopped counts as its end just as
// finishing does.
Sequence awaitHandle(SequenceHandle target, std::vector<std::string>& order, std::string name) {
    co_await target;
    order.push_back(std::move(name));
}

TEST_F(SchedulerTest, CancelOwnerEndsItsSequencesAndCallsWithoutRunningThem) {
    std::vector<std::string> order;
    bool aLocal = false, parentLocal = false, childLocal = false, bLocal = false;
    const SequenceHandle a = scheduler.start(guardedWait(aLocal, order, "a"), &ownerA, "a");
    scheduler.start(parentOfGuarded(parentLocal, childLocal, order), &ownerA, "nested");
    scheduler.start(awaitHandle(a, order, "a's sibling"), &ownerA, "sibling");
    const DelayedCall call = scheduler.invoke([&] { order.push_back("a call"); }, 0.5, &ownerA);
    scheduler.start(guardedWait(bLocal, order, "b"), &ownerB, "b");
    scheduler.start(awaitHandle(a, order, "b saw a end"), &ownerB);
    // Five started sequences and one delayed call. The child inside "nested" is part of its parent
    // and adds nothing.
    EXPECT_EQ(scheduler.liveCount(), 6u);

    frames(10);
    scheduler.cancelOwner(&ownerA);
    EXPECT_TRUE(aLocal);
    EXPECT_TRUE(parentLocal);
    EXPECT_TRUE(childLocal);
    EXPECT_FALSE(bLocal);
    EXPECT_TRUE(a.done());
    EXPECT_FALSE(call.pending());
    // The waiting sequence of ownerB resumes within cancelOwner, with no further frame. The
    // sibling waited for the same handle but belongs to ownerA, so it must not run.
    EXPECT_EQ(order, (std::vector<std::string>{"b saw a end"}));
    EXPECT_EQ(scheduler.liveCount(), 1u);

    // The wait in "b" began at frame 0 and ends at frame 60, well inside the 130 frames run in
    // total.
    frames(120);
    EXPECT_EQ(order, (std::vector<std::string>{"b saw a end", "b"}));
    EXPECT_EQ(scheduler.liveCount(), 0u);
    scheduler.cancelOwner(&ownerA);  // nothing left: harmless
}

TEST_F(SchedulerTest, CancelledCallNeverRunsAndACallMayScheduleMore) {
    int ran = 0;
    DelayedCall cancelled = scheduler.invoke([&] { ++ran; }, 0.1, &ownerA);
    EXPECT_TRUE(cancelled.pending());
    cancelled.cancel();
    // A second cancel, or one on a handle that never held a call, does nothing.
    cancelled.cancel();
    DelayedCall().cancel();
    EXPECT_FALSE(cancelled.pending());

    DelayedCall chained;
    scheduler.invoke([&] { chained = scheduler.invoke([&] { ran += 10; }, 0.1, &ownerA); }, 0.1,
                     &ownerA);
    // The outer call is due at 0.1 s, which is frame 6, and schedules the inner one there; that
    // runs 6 frames later.
    frames(6);
    EXPECT_TRUE(chained.pending());
    frames(6);
    // Exactly 10: the cancelled call would have made it 11.
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(chained.pending());
    EXPECT_EQ(scheduler.liveCount(), 0u);
}

Sequence waitThenFinish() {
    co_await wait(0.1);
}

TEST_F(SchedulerTest, TracesStartAndEndWithNameAndStop) {
    scheduler.start(waitThenFinish(), &ownerA, "finishes");
    // Stopped before any frame has run, so its end is traced ahead of the end of "finishes", which
    // started first.
    scheduler.start(waitThenFinish(), &ownerA, "cut").stop();
    frames(10);
    std::vector<std::string> lines;
    // The "stopped" field is present only for a sequence that was cut short, so its presence is
    // enough and its value is not read.
    for (const nlohmann::json& event : trace.recorded())
        lines.push_back(event["event"].get<std::string>() + " " + event["name"].get<std::string>() +
                        (event.contains("stopped") ? " stopped" : ""));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"sequence_start finishes", "sequence_start cut",
                                        "sequence_end cut stopped", "sequence_end finishes"}));
}

}  // namespace
}  // namespace qb
