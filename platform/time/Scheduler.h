// Scheduler: runs timed sequences and delayed calls against the clock, frame by frame, per owner.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"
#include "platform/time/Wait.h"

namespace qb {

class Trace;

// Each frame, after the clock has advanced:
//   update()      resumes the sequences and runs the delayed calls whose wait is over
//   endOfFrame()  resumes the sequences that awaited endOfFrame() (this frame's, not new ones)
//
// Order: whatever falls due in one update() runs in the order it was scheduled, one counter
// shared by sequence waits of every kind and delayed calls, not in order of due time. Nothing
// scheduled during a frame falls due in that frame's update(): wait(0), nextFrame(),
// invoke(fn, 0) and the first check of a waitUntil() come in the next frame, so a sequence that
// loops on wait(0) steps once per frame. A waitUntil() condition is checked once per update()
// when its turn in that order comes.
//
// Time: a wait of s seconds is over once the clock has moved s seconds, less 1 µs of slack so
// that summed frame deltas end it on the expected frame (thirty steps of 1/60 s sum to
// 0.49999999999999994, which ends wait(0.5) on frame 30). Game-time waits and delayed calls
// stand still at time scale 0; real-time waits go on.
//
// Ending: a sequence ends when its body returns, when its handle is stopped, or when its owner is
// cancelled; a stopped sequence is destroyed with its children (their locals' destructors run)
// and never runs further. A sequence stopped while it is running (it stopped itself, or its
// owner was cancelled from inside it) ends at its next co_await. A sequence awaiting the handle
// of one that ends resumes at once, inside the call that ended it.
//
// Cost: a frame with nothing due costs two heap-top checks plus the waitUntil() conditions; a
// due wait costs a heap pop and its resume. No allocation once the buffers have grown, except
// for starting a sequence (its frame) or scheduling a call (its function). Main thread only;
// update() and endOfFrame() belong to the frame loop, never to a sequence or a call.
class Scheduler {
  public:
    static constexpr double kTimeEpsilon = 1e-6;

    explicit Scheduler(Clock& clock, Trace* trace = nullptr);
    // Destroys every sequence frame and call still live, resuming nothing and tracing nothing.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence now up to its first suspension; the handle may already be done. An
    // empty Sequence gives a default handle. A null owner is owned by nobody.
    SequenceHandle start(Sequence sequence, const void* owner, std::string_view name = {});
    // Calls fn once delaySeconds of game time have passed (the next frame for 0).
    DelayedCall invoke(std::function<void()> fn, double delaySeconds, const void* owner);
    // Ends every sequence and delayed call of owner without running them further. Costs the
    // owner's own entries, not a scan of everything.
    void cancelOwner(const void* owner);

    void update();
    void endOfFrame();

    // Sequences running plus delayed calls not yet run.
    size_t liveCount() const { return live_; }

  private:
    friend class Sequence::promise_type;
    friend class SequenceHandle;
    friend class DelayedCall;

    static constexpr uint32_t kNone = UINT32_MAX;
    enum class SlotKind : uint8_t { Free, Sequence, Call };
    // Where a slot's pending wait is queued.
    enum class Pending : uint8_t {
        None,
        GameHeap,
        RealHeap,
        NextFrame,
        EndOfFrame,
        Until,
        Sequence
    };

    // One started sequence (with its children) or one delayed call.
    struct Slot {
        SlotKind kind = SlotKind::Free;
        Pending pending = Pending::None;
        bool running = false;
        bool stopRequested = false;
        uint32_t generation = 0;  // bumped when the slot ends, so old handles read done
        uint64_t waitOrder = 0;   // schedule counter of the pending wait; queued entries with
                                  // another value are stale
        Sequence::Handle root;
        std::coroutine_handle<> leaf;  // the coroutine to resume: the root or a child
        std::function<void()> call;
        std::function<bool()> condition;
        const void* owner = nullptr;
        uint32_t ownerPrev = kNone, ownerNext = kNone;
        uint32_t awaited = kNone;      // slot whose end this one awaits
        uint32_t nextWaiter = kNone;   // next slot awaiting the same one
        uint32_t firstWaiter = kNone;  // slots awaiting this one's end
        uint32_t nextFree = kNone;
        std::string name;
    };
    struct Timed {
        double due;
        uint64_t order;
        uint32_t slot;
    };
    struct Queued {
        uint64_t order;
        uint32_t slot;
        uint64_t frame;  // frame it was scheduled in
    };
    struct Cancelled {
        uint32_t slot, generation;
    };

    // The awaitables' and handles' side.
    void suspend(uint32_t slot, std::coroutine_handle<> waiting, Wait& wait);
    void stop(uint32_t slot, uint32_t generation);
    bool isLive(uint32_t slot, uint32_t generation) const;

    uint32_t allocate(SlotKind kind, const void* owner);
    void reserveQueues(size_t slots);
    void schedule(uint32_t slot, Pending where, double seconds);
    bool current(uint32_t slot, uint64_t order) const { return slots_[slot].waitOrder == order; }
    void collectDue(std::vector<Timed>& heap, double now);
    void checkCondition(const Queued& entry);
    void resume(uint32_t slot);
    void runCall(uint32_t slot);
    void finish(uint32_t slot, bool stopped);
    void dropPendingWait(uint32_t slot);
    void linkOwner(uint32_t slot);
    void unlinkOwner(uint32_t slot);
    void compactHeaps();

    Clock& clock_;
    Trace* trace_;
    std::vector<Slot> slots_;
    uint32_t freeHead_ = kNone;
    size_t live_ = 0;
    uint64_t scheduleCounter_ = 0;
    std::vector<Timed> gameHeap_, realHeap_;  // min-heaps by due time
    size_t staleTimed_ = 0;                   // heap entries of slots that ended before their due
    std::vector<Queued> nextFrame_, endOfFrame_, endOfFrameRunning_, untils_;
    std::vector<Queued> due_;  // this update()'s entries, sorted by schedule order
    std::unordered_map<const void*, uint32_t> owners_;  // owner -> first slot of its list
    std::vector<Cancelled> cancelling_;  // cancelOwner's list; nested calls use the tail
};

}  // namespace qb
