// PointerFollower: follow step, press, release and the flight home.
#include "levels/PointerFollower.h"

#include "levels/LevelScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"

// Moves a held object with the pointer and sends it home on release. A press sets canMove, which
// lets the per-frame step through, and kills any flight still running. The release clears it,
// reports, then starts the flight kept in flight_.
void PointerFollower::update() {
    if (!canMove) return;
    const float z = transform().position().z;
    std::optional<qb::Vec3> p = LevelScript::pointerWorldPoint(engine(), followCamera(), z);
    if (!p) return;
    if (engine().input().isTouchPlatform()) *p = *p + behaviour().touchOffset;
    // The object's own z is put back, so a depth in touchOffset has no effect.
    pos = {p->x, p->y, z};
    transform().setPosition(pos);
}

void PointerFollower::onPointerDown() {
    if (behaviour().obeysPause && LevelScript::gamePaused()) return;
    canMove = true;
    flight_.kill();  // caught on its way home: the pointer has it again
}

void PointerFollower::onPointerUp() {
    const Behaviour b = behaviour();
    if (b.obeysPause && LevelScript::gamePaused()) return;
    canMove = false;
    reportRelease();
    // Local zero is the parent's origin, wherever the parent stands.
    flight_ = qb::Tweens::moveLocal(transform(), {0, 0, 0}, b.flyBackSeconds);
    if (b.flyBackEase) flight_.setEase(*b.flyBackEase);
}
