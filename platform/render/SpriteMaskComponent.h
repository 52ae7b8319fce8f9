// SpriteMaskComponent: a sprite that masks renderers set to be visible inside (or outside) masks.
#pragma once

#include "platform/render/Renderer2D.h"

namespace qb {

class SpriteMaskComponent : public Component {
  public:
    Sprite sprite;
    float alphaCutoff = 0.2f;

    static void describe(FieldList<SpriteMaskComponent>& f);
    // The mask in screen space for this frame; false when it has nothing to mask with.
    bool screenMask(DrawContext& ctx, SpriteMask& out) const;
};

}  // namespace qb
