// DelayedCall: a copyable reference to a function scheduled to run after a delay, to cancel it.
#pragma once

#include <cstdint>

namespace qb {

class Scheduler;

// Stays valid after the call ran (pending() turns false); the Scheduler must outlive it.
class DelayedCall {
  public:
    DelayedCall() = default;

    // The function will not run. Harmless once it has run, was cancelled, or on a default handle.
    void cancel() const;
    // True until the function runs or is cancelled.
    bool pending() const;

  private:
    friend class Scheduler;
    DelayedCall(Scheduler* scheduler, uint32_t slot, uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}

    Scheduler* scheduler_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace qb
