// SpriteRenderer: sprite quads with flips, clipping, waves and sprite masks.
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/SpriteCircleFadeEffect.h"
#include "platform/render/SpriteClipEffect.h"
#include "platform/render/SpriteDissolveEffect.h"
#include "platform/render/SpriteWaveEffect.h"

namespace qb {

QB_REGISTER_COMPONENT(SpriteRenderer);

namespace {

// The quad in horizontal strips, each shifted along the picture's x axis by the wave at its
// middle row; enough strips that a wave of a few crests still reads as a curve.
void drawWaving(RenderDevice& device, const TexturedQuad& quad, const SpriteWaveEffect& wave,
                float pixelsPerUnit) {
    constexpr int kStrips = 48;
    const Vec2 across = quad.corners[1] - quad.corners[0];
    const float width = std::hypot(across.x, across.y);
    const Vec2 unit = width > 0 ? across * (1 / width) : Vec2{1, 0};
    auto lerp = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
    TexturedQuad strip = quad;
    for (int k = 0; k < kStrips; ++k) {
        const float v0 = float(k) / kStrips, v1 = float(k + 1) / kStrips;
        const Vec2 shift = unit * (wave.shiftAt((v0 + v1) / 2) * pixelsPerUnit);
        strip.corners = {lerp(quad.corners[0], quad.corners[3], v0) + shift,
                         lerp(quad.corners[1], quad.corners[2], v0) + shift,
                         lerp(quad.corners[1], quad.corners[2], v1) + shift,
                         lerp(quad.corners[0], quad.corners[3], v1) + shift};
        const int top = quad.source.y + quad.source.h * k / kStrips;
        const int bottom = quad.source.y + quad.source.h * (k + 1) / kStrips;
        strip.source = {quad.source.x, top, quad.source.w, bottom - top};
        if (strip.source.h > 0) device.drawQuad(strip);
    }
}

}  // namespace

void SpriteRenderer::describe(FieldList<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::tint);
    f("sortingOrder", &SpriteRenderer::sortingOrder)("maskInteraction",
                                                     &SpriteRenderer::maskInteraction);
    f("flipX", &SpriteRenderer::flipX)("flipY", &SpriteRenderer::flipY);
    f("bleed", &SpriteRenderer::bleed);
}

Vec2 SpriteRenderer::size() const {
    Graphics* g = engine().service<Graphics>();
    const Vec2 s = g ? g->spriteSize(sprite) : Vec2{};
    return {std::max(0.f, s.x - 2 * bleed.x), std::max(0.f, s.y - 2 * bleed.y)};
}

std::array<Vec3, 4> SpriteRenderer::worldCorners() const {
    const Vec2 s = size();
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    const Affine m = transform().worldMatrix();
    return {m.apply({-hx, hy, 0}), m.apply({hx, hy, 0}), m.apply({hx, -hy, 0}),
            m.apply({-hx, -hy, 0})};
}

Rect SpriteRenderer::bounds() const {
    const auto c = worldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (sprite.empty() || tint.a <= 0) return;
    const Vec2 s = ctx.graphics.spriteSize(sprite);
    if (s.x <= 0 || s.y <= 0) return;
    const auto* clip = gameObject().getComponent<SpriteClipEffect>();
    const auto* dissolve = gameObject().getComponent<SpriteDissolveEffect>();
    auto amount = [](const SpriteClipEffect* c, float SpriteClipEffect::*edge) {
        return c && c->enabled() ? std::clamp(c->*edge, 0.f, 1.f) : 0.f;
    };
    const float l = amount(clip, &SpriteClipEffect::leftClip),
                r = amount(clip, &SpriteClipEffect::rightClip);
    const float u = amount(clip, &SpriteClipEffect::upClip),
                d = amount(clip, &SpriteClipEffect::downClip);
    const float eaten =
        dissolve && dissolve->enabled() ? std::clamp(dissolve->dissolveAmount, 0.f, 1.f) : 0.f;
    if (eaten >= 1) return;
    const auto* fade = gameObject().getComponent<SpriteCircleFadeEffect>();
    const float reach = fade && fade->enabled() ? std::min(fade->offsetAmount, 1.f) : 1.f;
    if (reach <= 0) return;
    if (l + r >= 1 || u + d >= 1) return;

    // Rasterised for scale 1, where art is drawn at its display size: a scale tween then reuses
    // one texture instead of rasterising the picture again every frame.
    const float density = ctx.pixelsPerUnit / sprite.pixelsPerUnit;
    TexturedQuad quad;
    quad.texture = override_.valid() ? override_ : ctx.graphics.texture(sprite, density);
    if (!quad.texture.valid()) return;
    const PixelSize tex = ctx.graphics.device().textureSize(quad.texture);

    // Clipping is applied in the sprite's own frame, before flips: clipRight cuts the right edge
    // of the picture as drawn unflipped.
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    float x0 = -hx + l * s.x, x1 = hx - r * s.x, y1 = hy - u * s.y, y0 = -hy + d * s.y;
    quad.source = {static_cast<int>(l * tex.width), static_cast<int>(u * tex.height),
                   static_cast<int>((1 - l - r) * tex.width),
                   static_cast<int>((1 - u - d) * tex.height)};
    if (flipX) x0 = -x0, x1 = -x1;  // the picture's left edge now lands on the right
    if (flipY) y0 = -y0, y1 = -y1;
    const Affine m = transform().worldMatrix();
    quad.corners = {ctx.toScreen(m.apply({x0, y1, 0})), ctx.toScreen(m.apply({x1, y1, 0})),
                    ctx.toScreen(m.apply({x1, y0, 0})), ctx.toScreen(m.apply({x0, y0, 0}))};
    quad.tint = tint;

    RenderDevice& device = ctx.graphics.device();
    auto drawInside = [&](const SpriteMask& mask) {
        device.beginMask({&mask, 1}, MaskVisibility::Inside);
        device.drawQuad(quad);
        device.endMask();
    };
    if (eaten > 0) {
        // Noise over the sprite: texels whose noise lies above the amount stay.
        drawInside({{ctx.graphics.noiseTexture(), quad.corners, {}, {}}, eaten});
        return;
    }
    if (reach < 1) {
        // The radial square's inscribed circle spans the half-diagonal at reach 1; its cut-off
        // keeps the texels within reach of that radius.
        const float h = std::hypot(hx, hy);
        drawInside({{ctx.graphics.radialTexture(),
                     {ctx.toScreen(m.apply({-h, h, 0})), ctx.toScreen(m.apply({h, h, 0})),
                      ctx.toScreen(m.apply({h, -h, 0})), ctx.toScreen(m.apply({-h, -h, 0}))},
                     {},
                     {}},
                    1 - reach});
        return;
    }
    const auto* wave = gameObject().getComponent<SpriteWaveEffect>();
    auto drawBody = [&] {
        if (wave && wave->enabled() && wave->waveAmount != 0)
            drawWaving(device, quad, *wave, ctx.pixelsPerUnit);
        else
            device.drawQuad(quad);
    };
    const bool masked = maskInteraction != MaskInteraction::None;
    if (masked && ctx.masks.empty() && maskInteraction == MaskInteraction::VisibleInsideMask)
        return;
    if (masked && !ctx.masks.empty())
        device.beginMask(ctx.masks, maskInteraction == MaskInteraction::VisibleInsideMask
                                        ? MaskVisibility::Inside
                                        : MaskVisibility::Outside);
    drawBody();
    if (masked && !ctx.masks.empty()) device.endMask();
}

}  // namespace qb
