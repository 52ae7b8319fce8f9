// SequenceHandle: a copyable reference to a started timed sequence, to stop it or await its end.
#pragma once

#include <cstdint>

namespace qb {

class Scheduler;

// Stays valid after the sequence ends (done() turns true); the Scheduler must outlive it.
class SequenceHandle {
  public:
    SequenceHandle() = default;

    // Ends the sequence without running it further; its frame and locals are destroyed. Harmless
    // on a finished sequence or a default handle. A sequence stopped while it is running (it
    // stops itself, or something it called does) ends at its next co_await.
    void stop() const;
    // True once the sequence has finished or been stopped, and for a default handle.
    bool done() const;

  private:
    friend class Scheduler;
    SequenceHandle(Scheduler* scheduler, uint32_t slot, uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}

    Scheduler* scheduler_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace qb
