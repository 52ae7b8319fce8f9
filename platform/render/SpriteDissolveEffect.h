// SpriteDissolveEffect: dissolves its object's sprite away in a noisy pattern, from 0 (intact) to 1
// (gone).
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class SpriteDissolveEffect : public Component {
  public:
    float dissolveAmount = 0;

    static void describe(FieldList<SpriteDissolveEffect>& f);
};

}  // namespace qb
