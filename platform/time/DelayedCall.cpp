// DelayedCall: forwards to the scheduler that holds the call.
#include "platform/time/DelayedCall.h"

#include "platform/time/Scheduler.h"

namespace qb {

void DelayedCall::cancel() const {
    if (scheduler_) scheduler_->stop(slot_, generation_);
}

bool DelayedCall::pending() const {
    return scheduler_ && scheduler_->isLive(slot_, generation_);
}

}  // namespace qb
