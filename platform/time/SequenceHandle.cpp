// SequenceHandle: forwards to the scheduler that started the sequence.
#include "platform/time/SequenceHandle.h"

#include "platform/time/Scheduler.h"

namespace qb {

void SequenceHandle::stop() const {
    if (scheduler_) scheduler_->stop(slot_, generation_);
}

bool SequenceHandle::done() const {
    return !scheduler_ || !scheduler_->isLive(slot_, generation_);
}

}  // namespace qb
