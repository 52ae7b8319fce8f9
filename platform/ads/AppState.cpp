// AppState: changes queued for the frame boundary, to the listeners still subscribed then.
#include "platform/ads/AppState.h"

#include <algorithm>

#include "platform/ads/SdkEventQueue.h"

namespace qb {

void AppStateNotifier::report(AppState state) {
    if (state == state_) return;
    state_ = state;
    queue_.post([this, state] {
        std::erase_if(listeners_, [](const auto& l) { return l.expired(); });
        // A listener may subscribe another; that one hears the next change.
        const std::vector<std::weak_ptr<Listener>> now = listeners_;
        for (const auto& weak : now)
            if (const Subscription listener = weak.lock()) (*listener)(state);
    });
}

AppStateNotifier::Subscription AppStateNotifier::subscribe(Listener listener) {
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

}  // namespace qb
