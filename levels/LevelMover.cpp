// LevelMover: what the real movers report on release.
#include "levels/LevelMover.h"

// Both overloads read the mover's position at the release and pass it to the level's own test.
void reportRelease(DropLevel& level, const qb::Transform& mover) {
    if (mover.position().finite()) level.CheckTaskCompletion(mover.position());
}

void reportRelease(PullLevel& level, const qb::Transform& mover) {
    const qb::Transform* parent = mover.parent();
    // Without a parent, the pull is measured from the origin.
    const qb::Vec3 home = parent ? parent->position() : qb::Vec3{};
    if (mover.position().finite() && home.finite())
        level.CheckTaskCompletion(mover.position(), home);
}
