// LevelMover: what the real movers report on release.
#include "levels/LevelMover.h"

void reportRelease(DropLevel& level, const qb::Transform& mover) {
    level.CheckTaskCompletion(mover.position());
}

void reportRelease(PullLevel& level, const qb::Transform& mover) {
    const qb::Transform* parent = mover.parent();
    level.CheckTaskCompletion(mover.position(), parent ? parent->position() : qb::Vec3{});
}
