// Image: simple, horizontally filled and radially filled drawing.
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Shapes.h"

namespace qb {

// Draws a UI picture, or a plain tinted shape when no sprite is set, as one triangle list. Both
// draw and prepare go through fit, which settles the rectangle and the texture density together,
// so the decoding asked for ahead matches a later draw at the same placement. draw then builds a
// partial radial fan, a disc or a quad in vertices_, which it clears and refills on each call.
QB_REGISTER_COMPONENT(Image);

// Anything that is not a string is read as an empty one, so it ends in the same failure as an
// unknown name, and v keeps the value it had.
void FieldCodec<FillMethod>::read(const json& j, FillMethod& v, LoadContext& ctx) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "None")
        v = FillMethod::None;
    else if (s == "Horizontal")
        v = FillMethod::Horizontal;
    else if (s == "Radial360")
        v = FillMethod::Radial360;
    else
        ctx.fail("expected \"None\", \"Horizontal\" or \"Radial360\"");
}

json FieldCodec<FillMethod>::write(FillMethod v) {
    return v == FillMethod::Horizontal  ? "Horizontal"
           : v == FillMethod::Radial360 ? "Radial360"
                                        : "None";
}

void Image::describe(FieldList<Image>& f) {
    describeGraphic(f);
    f("sprite", &Image::sprite)("fillMethod", &Image::fillMethod)("fillAmount", &Image::fillAmount);
    f("preserveAspect", &Image::preserveAspect)("round", &Image::round);
}

Rect Image::fit(Graphics& graphics, Rect r, float& density) const {
    if (preserveAspect && !sprite.empty()) {
        const Vec2 s = graphics.spriteSize(sprite);
        if (s.x > 0 && s.y > 0) {
            // The smaller ratio makes the whole sprite fit, and the slack is split evenly. A 50 by
            // 50 sprite in a 200 by 100 rectangle gets k = 2, so it is 100 by 100 and moves 50 to
            // the right.
            const float k = std::min(r.w / s.x, r.h / s.y);
            r = {r.x + (r.w - s.x * k) * 0.5f, r.y + (r.h - s.y * k) * 0.5f, s.x * k, s.y * k};
        }
    }
    // Sized to the rectangle on a scale-1 canvas element; a scale tween reuses the texture.
    const Canvas* canvas = Canvas::canvasOf(gameObject());
    const float canvasScale = canvas ? canvas->scaleFactor() : 1.0f;
    // Output pixels across the rectangle over the sprite's own pixels: 100 units at canvas scale 2
    // with a 50 pixel sprite gives 4. The floor of 1 avoids dividing by zero for a missing file,
    // whose size is {0, 0}.
    density =
        canvasScale * r.w / std::max(1.0f, graphics.spriteSize(sprite).x * sprite.pixelsPerUnit);
    return r;
}

void Image::prepare(Graphics& graphics) const {
    const Canvas* canvas = Canvas::canvasOf(gameObject());
    if (sprite.empty() || !canvas) return;
    float density = 1;
    fit(graphics, canvas->placement(gameObject()).rect, density);
    graphics.prepare(sprite, density);
}

void Image::draw(Graphics& graphics, const UiPlacement& p, Color modulate) {
    const Color c{tint.r * modulate.r, tint.g * modulate.g, tint.b * modulate.b,
                  tint.a * modulate.a};
    const float fill = fillMethod == FillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    if (c.a <= 0 || fill <= 0) return;
    float density = 1;
    const Rect r = fit(graphics, p.rect, density);
    const TextureId texture = sprite.empty() ? TextureId{} : graphics.texture(sprite, density);
    // Only an empty sprite draws as plain colour; a named one without a texture draws nothing, not
    // a tinted block.
    if (!sprite.empty() && !texture.valid()) return;
    auto at = [&](float u, float v) {  // u, v in 0..1 across the rect, v up
        const Vec3 s = p.toScreen.apply({r.x + u * r.w, r.y + v * r.h, 0});
        return Vec2{s.x, s.y};
    };
    vertices_.clear();
    // A full radial fill needs no fan and falls through to the disc or quad below.
    if (fillMethod == FillMethod::Radial360 && fill < 1) {
        // Clockwise from twelve o'clock, as a fan of thin slices.
        const int slices = std::max(1, static_cast<int>(std::ceil(fill * 48)));
        // The factor k pushes a point of the inscribed circle out to the rectangle's edge. At t =
        // 0.125 the angle is 45 degrees and k is about 0.707, which lands on the top right corner
        // (1, 1).
        auto rim = [&](float t) {
            const float a = static_cast<float>(M_PI) * (0.5f - 2 * t);
            const float u = 0.5f + 0.5f * std::cos(a), v = 0.5f + 0.5f * std::sin(a);
            const float k = 0.5f / std::max(std::abs(std::cos(a)), std::abs(std::sin(a)));
            return Vec2{0.5f + (u - 0.5f) * 2 * k, 0.5f + (v - 0.5f) * 2 * k};
        };
        for (int i = 0; i < slices; ++i) {
            const Vec2 a = rim(fill * i / slices), b = rim(fill * (i + 1) / slices);
            for (Vec2 uv : {Vec2{0.5f, 0.5f}, a, b})
                vertices_.push_back({at(uv.x, uv.y), c, {uv.x, 1 - uv.y}});
        }
    } else if (round) {
        constexpr int kSlices = 48;
        auto rim = [](int i) {
            const float a = 2 * static_cast<float>(M_PI) * i / kSlices;
            return Vec2{0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
        };
        for (int i = 0; i < kSlices; ++i)
            for (Vec2 uv : {Vec2{0.5f, 0.5f}, rim(i), rim(i + 1)})
                vertices_.push_back({at(uv.x, uv.y), c, {uv.x, 1 - uv.y}});
    } else {
        // The width cuts the corners and the texture coordinates alike, so a fill of 0.3 uncovers
        // the left 30% of the picture instead of squeezing all of it in.
        const float w = fillMethod == FillMethod::Horizontal ? fill : 1.0f;
        Shapes::quad(vertices_, {at(0, 1), at(w, 1), at(w, 0), at(0, 0)},
                     {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, 1}, Vec2{0, 1}}, c);
    }
    graphics.device().drawTriangles(vertices_, texture);
}

}  // namespace qb
