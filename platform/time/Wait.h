// Wait: what a timed sequence waits for at one co_await (game or real time, a frame, a condition,
// another sequence).
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/time/SequenceHandle.h"

namespace qb {

// Made by the factory functions below and awaited inside a Sequence only: `co_await wait(0.5);`.
// g++ 12 destroys a temporary lambda with by-value captures twice inside a co_await expression:
// name such a condition first (`auto ready = [name] {...}; co_await waitUntil(ready);`).
// Lambdas capturing by reference only are safe in place.
class Wait {
  public:
    enum class Kind : uint8_t { GameTime, RealTime, NextFrame, EndOfFrame, Until, Sequence };

    Wait(Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition)
        : kind_(Kind::Until), condition_(std::move(condition)) {}
    explicit Wait(SequenceHandle target) : kind_(Kind::Sequence), target_(target) {}

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    std::function<bool()> takeCondition() { return std::move(condition_); }
    SequenceHandle target() const { return target_; }

    // Only a wait for a sequence that has already ended goes on without suspending.
    bool await_ready() const noexcept { return kind_ == Kind::Sequence && target_.done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().suspend(waiting, *this);
    }
    void await_resume() const noexcept {}

  private:
    Kind kind_;
    double seconds_ = 0;
    std::function<bool()> condition_;
    SequenceHandle target_;
};

// Game time: stops while the time scale is 0. wait(0) resumes on the next frame.
inline Wait wait(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
// Real time: runs on at time scale 0.
inline Wait waitRealtime(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
// The next frame's Scheduler::update().
inline Wait nextFrame() {
    return Wait(Wait::Kind::NextFrame, 0);
}
// This frame's Scheduler::endOfFrame() (the next one when already inside it).
inline Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame, 0);
}
// Checked once per frame in Scheduler::update(), from the next frame on.
inline Wait waitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}  // namespace qb
