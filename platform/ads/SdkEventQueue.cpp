// SdkEventQueue: a locked list swapped out whole at each delivery.
#include "platform/ads/SdkEventQueue.h"

namespace qb {

void SdkEventQueue::post(Event event) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(event));
}

void SdkEventQueue::deliver() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(posted_);
    }
    for (Event& event : running_) event();
    running_.clear();
}

std::size_t SdkEventQueue::pending() const {
    std::lock_guard lock(mutex_);
    return posted_.size();
}

}  // namespace qb
