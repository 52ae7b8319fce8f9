// SpriteCircleFadeEffect: registration; the sprite renderer on the same object applies the circle.
#include "platform/render/SpriteCircleFadeEffect.h"

namespace qb {

QB_REGISTER_COMPONENT(SpriteCircleFadeEffect);

void SpriteCircleFadeEffect::describe(FieldList<SpriteCircleFadeEffect>& f) {
    f("offsetAmount", &SpriteCircleFadeEffect::offsetAmount);
}

}  // namespace qb
