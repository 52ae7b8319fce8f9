// Collider2D: the base of the 2D colliders that receive pointer presses.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class Collider2D : public Component {
  public:
    Vec2 offset{};

    // Whether a world point lies inside the collider (in its object's rotated, scaled frame).
    virtual bool overlapPoint(Vec2 world) const = 0;

  protected:
    Vec2 toLocal(Vec2 world) const;
};

}  // namespace qb
