// BoxCollider2D: a rectangle collider centred on its offset.
#pragma once

#include "platform/core/Collider2D.h"

namespace qb {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    static void describe(FieldList<BoxCollider2D>& f);
    bool overlapPoint(Vec2 world) const override;
};

}  // namespace qb
