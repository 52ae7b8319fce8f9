// Component: enabling and the timed work a component owns.
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace qb {

// Reports a changed enabled flag to the engine, with whether the component was live before, and
// gives timed work to the engine's scheduler with this component as owner. Setting the value it
// already has does nothing.
void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    const bool wasLive = live_;
    enabled_ = enabled;
    engine().componentEnabledChanged(*this, wasLive);
}

SequenceHandle Component::startSequence(Sequence sequence, std::string_view name) {
    return engine().scheduler().start(std::move(sequence), this, name);
}

DelayedCall Component::invoke(std::function<void()> fn, double delaySeconds) {
    return engine().scheduler().invoke(std::move(fn), delaySeconds, this);
}

}  // namespace qb
