// CircleCollider2D: a circle collider centred on its offset.
#pragma once

#include "platform/core/Collider2D.h"

namespace qb {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    static void describe(FieldList<CircleCollider2D>& f);
    bool overlapPoint(Vec2 world) const override;
};

}  // namespace qb
