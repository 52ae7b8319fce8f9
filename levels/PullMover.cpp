// PullMover: the real mover's report of its own and its parent's world positions.
#include "levels/PullMover.h"

qb::Camera* PullMover::followCamera() const {
    return level() ? level()->levelcam : nullptr;
}

void PullMover::reportRelease() {
    if (!isRealMask || !level()) return;
    const qb::Transform* parent = transform().parent();
    level()->CheckTaskCompletion(transform().position(), parent ? parent->position() : qb::Vec3{});
}
