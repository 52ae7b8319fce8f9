// Sequence: children, handles, stopping, waitUntil and endOfFrame as a game routine meets them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/time/SchedulerFixture.h"
#include "platform/time/Sequence.h"

namespace qb {
namespace {

// Coroutines log their steps through `record`, and the tests compare the log with strings such as
// "child@0", where the number is the frame the step ran in. A sequence runs inside `start` up to
// its first suspension, so its first steps carry the frame of the start. After that it moves only
// when a test steps the clock and the scheduler, mostly through `frames`. Waits are chosen to fall
// on whole frames of 1/60 s: 0.1 s is 6 frames and 1 s is 60.
class SequenceTest : public SchedulerFixture {
  protected:
    Sequence grandchild() {
        record("grandchild");
        co_await nextFrame();
        record("grandchild end");
    }
    Sequence immediateChild() {
        record("immediate child");
        // Makes this a coroutine although it never suspends, so the parent goes on in the same
        // frame.
        co_return;
    }
    Sequence child() {
        record("child");
        co_await wait(0.1);
        co_await grandchild();
        record("child end");
    }
    Sequence parent() {
        record("parent");
        co_await immediateChild();
        record("parent after immediate");
        co_await child();
        record("parent end");
    }
    Sequence guarded(bool& destroyed) {
        // Lives in the coroutine frame, so its flag shows when that frame is destroyed, even if
        // the body never reaches its end. The flag is held by reference and must outlive the
        // sequence.
        Probe local(destroyed);
        record("guarded");
        co_await wait(1.0);
        record("guarded end");
    }
    Sequence guardedParent(bool& parentDestroyed, bool& childDestroyed) {
        Probe local(parentDestroyed);
        co_await guarded(childDestroyed);
        record("guarded parent end");
    }
    // The name is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary string would dangle after the first suspension.
    Sequence waitFor(SequenceHandle target, std::string name) {
        co_await target;
        record(name);
    }
    // Takes the handle by reference because it is still empty when the body starts. The first
    // `nextFrame` gives the caller time to assign it; a copy would stay empty and stop nothing.
    Sequence stopsItself(SequenceHandle& self) {
        co_await nextFrame();
        self.stop();
        record("after stop");  // runs: a sequence is only cut at a suspension
        co_await nextFrame();
        record("never");
    }
    Sequence untilSet(std::function<bool()> condition) {
        co_await waitUntil(std::move(condition));
        record("until");
    }
    Sequence endOfFrames() {
        co_await endOfFrame();
        record("end of frame");
        co_await endOfFrame();
        record("end of next frame");
    }
};

TEST_F(SequenceTest, ChildrenRunInsideTheirParentAndHandBackWhenTheyEnd) {
    const SequenceHandle handle = scheduler.start(parent(), &ownerA);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent@0", "immediate child@0",
                                               "parent after immediate@0", "child@0"}));
    // The 0.1 s wait ends in frame 6 and the grandchild starts at once. Its `nextFrame` ends in
    // frame 7, where all three levels finish together.
    frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "parent@0", "immediate child@0", "parent after immediate@0", "child@0",
                         "grandchild@6", "grandchild end@7", "child end@7", "parent end@7"}));
    EXPECT_TRUE(handle.done());
    EXPECT_EQ(scheduler.liveCount(), 0u);
}

TEST_F(SequenceTest, StopDestroysTheFrameWithItsChildrenAndIsHarmlessAfterwards) {
    bool parentDestroyed = false, childDestroyed = false;
    SequenceHandle handle =
        scheduler.start(guardedParent(parentDestroyed, childDestroyed), &ownerA);
    // Well short of the 60 frames the child waits, so both coroutines are suspended when the stop
    // comes.
    frames(5);
    EXPECT_FALSE(handle.done());
    handle.stop();
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_TRUE(handle.done());
    handle.stop();
    SequenceHandle().stop();
    EXPECT_TRUE(SequenceHandle().done());

    // The freed slot is reused; the old handle must not reach the new sequence.
    bool otherDestroyed = false;
    const SequenceHandle other = scheduler.start(guarded(otherDestroyed), &ownerA);
    handle.stop();
    EXPECT_FALSE(other.done());
    // The second sequence starts in frame 5 and ends in frame 65. A stop through the old handle
    // would have lost that last step.
    frames(70);
    EXPECT_EQ(steps, (std::vector<std::string>{"guarded@0", "guarded@5", "guarded end@65"}));
}

TEST_F(SequenceTest, AwaitingAHandleResumesWhenItFinishesOrIsStopped) {
    bool unused = false;
    const SequenceHandle finishing = scheduler.start(guarded(unused), &ownerA);
    const SequenceHandle stopped = scheduler.start(guarded(unused), &ownerA);
    scheduler.start(waitFor(finishing, "saw finish"), &ownerB);
    scheduler.start(waitFor(stopped, "saw stop"), &ownerB);
    frames(10);
    // The waiter is resumed while the clock still shows frame 10, not a frame later.
    stopped.stop();
    frames(60);
    // The target ended ten frames ago, so the await must go straight on, within `start`.
    scheduler.start(waitFor(finishing, "already done"), &ownerB);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"guarded@0", "guarded@0", "saw stop@10", "guarded end@60",
                                        "saw finish@60", "already done@70"}));
}

TEST_F(SequenceTest, AHandleOfAnotherSchedulerIsWatchedOncePerFrame) {
    Scheduler other(clock);
    bool unused = false;
    const SequenceHandle foreign = other.start(guarded(unused), &ownerA);
    scheduler.start(waitFor(foreign, "saw foreign end"), &ownerA);
    for (int i = 0; i < 62; ++i) {
        clock.advance(1.0 / 60);
        // The foreign scheduler goes first, so its sequence has ended by the time the watcher is
        // checked in frame 60.
        other.update();
        scheduler.update();
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"guarded@0", "guarded end@60", "saw foreign end@60"}));
}

TEST_F(SequenceTest, DestroyingTheSchedulerDestroysFramesAndResumesNothing) {
    bool parentDestroyed = false, childDestroyed = false, otherDestroyed = false;
    {
        Scheduler doomed(clock);
        const SequenceHandle target = doomed.start(guarded(otherDestroyed), &ownerA);
        // Waits on a sequence that dies with the scheduler; "resumed" in the log would mean that
        // destruction woke it.
        doomed.start(waitFor(target, "resumed"), &ownerB);
        doomed.start(guardedParent(parentDestroyed, childDestroyed), &ownerB);
    }
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_TRUE(otherDestroyed);
    EXPECT_EQ(steps, (std::vector<std::string>{"guarded@0", "guarded@0"}));
}

TEST_F(SequenceTest, ASequenceStoppingItselfEndsAtItsNextSuspension) {
    SequenceHandle self;
    self = scheduler.start(stopsItself(self), &ownerA);
    frames(5);
    EXPECT_TRUE(self.done());
    EXPECT_EQ(steps, (std::vector<std::string>{"after stop@1"}));
    EXPECT_EQ(scheduler.liveCount(), 0u);
}

TEST_F(SequenceTest, WaitUntilIsCheckedOncePerFrameFromTheNextFrame) {
    bool ready = true;
    int checks = 0;
    // The condition already holds, yet starting must not evaluate it: the count stays 0 until the
    // next frame.
    scheduler.start(untilSet([&] { return ++checks, ready; }), &ownerA);
    EXPECT_EQ(checks, 0);
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"until@1"}));

    ready = false;
    checks = 0;
    scheduler.start(untilSet([&] { return ++checks, ready; }), &ownerA);
    frames(4);
    EXPECT_EQ(checks, 4);
    // Frame 6 is stepped by hand so that the condition changes between the clock's advance and the
    // update, as game code would change it. The fifth check sees it in that same frame.
    clock.advance(1.0 / 60);
    ready = true;
    scheduler.update();
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(steps, (std::vector<std::string>{"until@1", "until@6"}));
}

TEST_F(SequenceTest, EndOfFrameResumesInThisFramesEndOfFrameOnly) {
    clock.advance(1.0 / 60);
    scheduler.start(endOfFrames(), &ownerA);
    scheduler.update();
    EXPECT_TRUE(steps.empty());
    scheduler.endOfFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"end of frame@1"}));
    // The second `endOfFrame` was awaited during frame 1's end of frame and must wait for that of
    // frame 2, not resume in the same pass.
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"end of frame@1", "end of next frame@2"}));
}

}  // namespace
}  // namespace qb
