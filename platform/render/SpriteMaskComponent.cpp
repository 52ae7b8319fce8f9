// SpriteMaskComponent: the mask quad through the camera.
#include "platform/render/SpriteMaskComponent.h"

#include <algorithm>

namespace qb {

static const bool SpriteMaskRegistered = ComponentRegistry::add<SpriteMaskComponent>("SpriteMask");

void SpriteMaskComponent::describe(FieldList<SpriteMaskComponent>& f) {
    f("sprite", &SpriteMaskComponent::sprite)("alphaCutoff", &SpriteMaskComponent::alphaCutoff);
}

bool SpriteMaskComponent::screenMask(DrawContext& ctx, SpriteMask& out) const {
    const Vec2 s = ctx.graphics.spriteSize(sprite);
    if (s.x <= 0 || s.y <= 0) return false;
    // Rasterised for scale 1, where art is drawn at its display size: a scale tween then reuses
    // one texture instead of rasterising the picture again every frame.
    const float density = ctx.pixelsPerUnit / sprite.pixelsPerUnit;
    out.quad.texture = ctx.graphics.texture(sprite, density);
    if (!out.quad.texture.valid()) return false;
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    const Affine m = transform().worldMatrix();
    out.quad.corners = {ctx.toScreen(m.apply({-hx, hy, 0})), ctx.toScreen(m.apply({hx, hy, 0})),
                        ctx.toScreen(m.apply({hx, -hy, 0})), ctx.toScreen(m.apply({-hx, -hy, 0}))};
    out.alphaCutoff = alphaCutoff;
    return true;
}

}  // namespace qb
