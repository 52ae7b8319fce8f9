// Sequence: frame ownership and the hand-offs between parent, child and scheduler.
#include "platform/time/Sequence.h"

#include "platform/time/Scheduler.h"

namespace qb {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // Without the self check, this would destroy the frame and then keep a handle to it.
        if (frame_) frame_.destroy();
        frame_ = other.release();
    }
    return *this;
}

Sequence::~Sequence() {
    // Null once release() has handed the frame to the scheduler, which then destroys it.
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle ending) noexcept {
    std::coroutine_handle<> parent = ending.promise().parent_;
    // A root has no parent: the no-op coroutine returns control to Scheduler::resume(), which then
    // sees root.done().
    return parent ? parent : std::noop_coroutine();
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& child = child_.frame_.promise();
    // Set before the child runs, since its own waits suspend through the parent's slot.
    child.scheduler_ = parent.promise().scheduler_;
    child.slot_ = parent.promise().slot_;
    child.parent_ = parent;
    return child_.frame_;
}

void Sequence::promise_type::suspend(std::coroutine_handle<> waiting, Wait& wait) {
    scheduler_->suspend(slot_, waiting, wait);
}

}  // namespace qb
