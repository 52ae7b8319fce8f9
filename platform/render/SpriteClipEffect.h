// SpriteClipEffect: cuts away part of its object's sprite from each edge, by an amount from 0 to 1
// each.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class SpriteClipEffect : public Component {
  public:
    float leftClip = 0, rightClip = 0, upClip = 0, downClip = 0;

    static void describe(FieldList<SpriteClipEffect>& f);
};

}  // namespace qb
