// SpriteDissolveEffect: registration; the sprite renderer on the same object applies the amount.
#include "platform/render/SpriteDissolveEffect.h"

namespace qb {

QB_REGISTER_COMPONENT(SpriteDissolveEffect);

void SpriteDissolveEffect::describe(FieldList<SpriteDissolveEffect>& f) {
    f("dissolveAmount", &SpriteDissolveEffect::dissolveAmount);
}

}  // namespace qb
