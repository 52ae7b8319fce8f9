// DependencyCheck: the continuation handed from the worker thread under the shared state's lock.
#include "platform/analytics/DependencyCheck.h"

namespace qb {

// Shares one locked state between the check and the worker that will finish it. The finisher takes
// the continuation out under the mutex and runs it there, so dropping or reassigning the check
// either empties it first or waits for the running call to return.
DependencyCheck::DependencyCheck(Continuation continuation) : state_(std::make_shared<State>()) {
    state_->continuation = std::move(continuation);
}

DependencyCheck& DependencyCheck::operator=(DependencyCheck&& other) noexcept {
    if (this != &other) {
        drop();
        state_ = std::move(other.state_);
    }
    return *this;
}

void DependencyCheck::drop() {
    // Moving the pointer out leaves the check empty, so a second drop, or one on a default-made
    // check, does nothing.
    const std::shared_ptr<State> state = std::move(state_);  // outlives the lock below
    if (!state) return;
    std::lock_guard lock(state->mutex);
    state->continuation = nullptr;
}

std::function<void(const DependencyCheck::Status&)> DependencyCheck::finisher() const {
    return [state = state_](const Status& status) {
        if (!state) return;
        std::lock_guard lock(state->mutex);
        if (!state->continuation) return;
        Continuation once = std::move(state->continuation);
        state->continuation = nullptr;
        once(status);
    };
}

}  // namespace qb
