// DropMover: the real mover's report of its release position.
#include "levels/DropMover.h"

qb::Camera* DropMover::followCamera() const {
    return level() ? level()->levelcam : nullptr;
}

void DropMover::reportRelease() {
    if (isRealobj && level()) level()->CheckTaskCompletion(transform().position());
}
