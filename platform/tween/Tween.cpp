// Tween: handle calls, each checked against the slot's generation first.
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

namespace qb {

// Forwards handle calls to the tween's slot, which the manager gives out only while the generation
// matches and the tween is waiting or running. Setters return *this even without a slot, so a
// builder chain also works on the empty handle of a refused tween.
TweenSlot* Tween::slot() const {
    return manager_ ? manager_->find(*this) : nullptr;
}

Tween& Tween::setEase(Ease ease) {
    if (TweenSlot* s = slot()) s->ease = ease;
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // A negative delay counts as 0; left negative, advance() would credit it to the tween as time
    // already elapsed.
    if (TweenSlot* s = slot(); s && s->state == TweenSlot::State::Waiting)
        s->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::setRealtime(bool realtime) {
    if (TweenSlot* s = slot()) s->realtime = realtime;
    return *this;
}

Tween& Tween::setName(std::string name) {
    if (TweenSlot* s = slot()) s->name = std::move(name);
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (TweenSlot* s = slot()) s->onStart = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (TweenSlot* s = slot()) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (TweenSlot* s = slot()) s->onComplete = std::move(fn);
    return *this;
}

void Tween::kill() {
    if (manager_) manager_->kill(*this);
}

bool Tween::isActive() const {
    return slot() != nullptr;
}

}  // namespace qb
