// BoxCollider2D: point test in the object's local frame.
#include "platform/core/BoxCollider2D.h"

#include <cmath>

namespace qb {

QB_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::describe(FieldList<BoxCollider2D>& f) {
    f("size", &BoxCollider2D::size)("offset", &BoxCollider2D::offset);
}

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    const Vec2 p = toLocal(world);
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

}  // namespace qb
