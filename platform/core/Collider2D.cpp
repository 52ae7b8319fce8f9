// Collider2D: the world-to-local step shared by the collider shapes.
#include "platform/core/Collider2D.h"

namespace qb {

Vec2 Collider2D::toLocal(Vec2 world) const {
    return transform().inverseTransformPoint({world.x, world.y, 0}).xy() - offset;
}

}  // namespace qb
