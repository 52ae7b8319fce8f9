// CircleCollider2D: point test against the circle, scaled by the object's largest scale.
#include "platform/core/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace qb {

QB_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::describe(FieldList<CircleCollider2D>& f) {
    f("radius", &CircleCollider2D::radius)("offset", &CircleCollider2D::offset);
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
    const Vec3 s = transform().lossyScale();
    const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    const Vec3 center = transform().transformPoint({offset.x, offset.y, 0});
    return (world - center.xy()).length() <= r;
}

}  // namespace qb
