// Sequence: the coroutine type of a timed sequence, a game routine that runs across frames with
// waits.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/time/SequenceHandle.h"
#include "platform/time/Wait.h"

namespace qb {

class Scheduler;

// A function returning Sequence is a timed sequence:
//     Sequence GameManager::showWinPanel(float delay) { hide(...); co_await wait(delay); ... }
// It is lazy: calling it only creates the frame; Scheduler::start() runs it up to its first wait.
// Inside, co_await takes a Wait (wait(), waitRealtime(), nextFrame(), endOfFrame(), waitUntil()),
// another Sequence (run as a child: the caller goes on when it ends, and it dies with the caller)
// or the SequenceHandle of a started one (the caller goes on when it finishes or is stopped).
// A Sequence that is never started is destroyed unrun.
class Sequence {
  public:
    class promise_type;
    class FinalAwaiter;
    class ChildAwaiter;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : frame_(other.release()) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    explicit operator bool() const { return static_cast<bool>(frame_); }

  private:
    friend class Scheduler;
    explicit Sequence(Handle frame) noexcept : frame_(frame) {}
    Handle release() noexcept {
        Handle frame = frame_;
        frame_ = nullptr;
        return frame;
    }

    Handle frame_;
};

// Hands control back to the parent sequence, or to the scheduler, when a body ends.
class Sequence::FinalAwaiter {
  public:
    FinalAwaiter() noexcept {}
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle ending) noexcept;
    void await_resume() const noexcept {}
};

// Runs a child sequence in its parent's slot; owning the child makes it die with the parent.
class Sequence::ChildAwaiter {
  public:
    explicit ChildAwaiter(Sequence child) noexcept : child_(std::move(child)) {}
    bool await_ready() const noexcept { return !child_.frame_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Sequence child_;
};

class Sequence::promise_type {
  public:
    Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return FinalAwaiter(); }
    void return_void() const noexcept {}
    // Game code does not throw; a throw escaping a sequence is a bug, not a failure to recover.
    void unhandled_exception() const noexcept { std::terminate(); }

    Wait await_transform(Wait wait) const noexcept { return wait; }
    ChildAwaiter await_transform(Sequence child) const noexcept {
        return ChildAwaiter(std::move(child));
    }
    Wait await_transform(SequenceHandle started) const noexcept { return Wait(started); }

    // Called by Wait::await_suspend: the scheduler resumes `waiting` when the wait is over.
    void suspend(std::coroutine_handle<> waiting, Wait& wait);

  private:
    friend class Sequence::FinalAwaiter;
    friend class Sequence::ChildAwaiter;
    friend class Scheduler;
    Scheduler* scheduler_ = nullptr;
    uint32_t slot_ = 0;
    std::coroutine_handle<> parent_;  // null for the root of a started sequence
};

}  // namespace qb
