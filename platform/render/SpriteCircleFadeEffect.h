// SpriteCircleFadeEffect: shows its object's sprite only inside a circle round the sprite's centre
// whose radius follows the offset amount: 0 or less shows nothing, 1 or more the whole sprite.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class SpriteCircleFadeEffect : public Component {
  public:
    // The circle's radius as a share of the sprite's half-diagonal, so at 1 it reaches the
    // corners; tweened either way, and past either end it simply clamps.
    float offsetAmount = 0;

    static void describe(FieldList<SpriteCircleFadeEffect>& f);
};

}  // namespace qb
