// CarryLevel: the release and the distance test shared by the levels whose script is carried.
#include "levels/CarryLevel.h"

#include <string>

#include "platform/core/Engine.h"

void CarryLevel::onPointerUp() {
    if (!dragRelease()) return;
    lastpos = transform().position();
    CheckTaskCompletion();
}

void CarryLevel::CheckTaskCompletion() {
    if (isTaskComplete || !successtarget) return;
    const float d = qb::distance(transform().position(), successtarget->position());
    engine().log().write(gameObject().name() + ": let go " + std::to_string(d) + " from its place");
    if (!within(transform().position(), successtarget->position(), reach_)) return;
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}
