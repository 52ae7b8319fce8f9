// SpriteClipEffect: registration; the sprite renderer on the same object applies the amounts.
#include "platform/render/SpriteClipEffect.h"

namespace qb {

QB_REGISTER_COMPONENT(SpriteClipEffect);

void SpriteClipEffect::describe(FieldList<SpriteClipEffect>& f) {
    f("leftClip", &SpriteClipEffect::leftClip)("rightClip", &SpriteClipEffect::rightClip);
    f("upClip", &SpriteClipEffect::upClip)("downClip", &SpriteClipEffect::downClip);
}

}  // namespace qb
