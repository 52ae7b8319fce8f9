// LineRenderer: segments as quads with round joints, drawn as one triangle list.
#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/render/Shapes.h"

namespace qb {

// Strokes a list of world points as one triangle list in screen space. draw converts each point
// once, lays a quad from the previous point to it and puts a disc on every point, which rounds the
// joints and both ends. A single point therefore shows as a dot.
QB_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::describe(FieldList<LineRenderer>& f) {
    f("points", &LineRenderer::points)("width", &LineRenderer::width)("color", &LineRenderer::tint);
    f("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) points[index] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[index] : Vec3{};
}

void LineRenderer::draw(DrawContext& ctx) {
    if (points.empty() || tint.a <= 0 || width <= 0) return;
    vertices_.clear();
    const float half = width * 0.5f * ctx.pixelsPerUnit;
    auto vertex = [&](Vec2 p) { vertices_.push_back({p, tint, {}}); };
    auto disc = [&](Vec2 c) { Shapes::disc(vertices_, c, half, tint); };
    Vec2 previous = ctx.toScreen(points[0]);
    disc(previous);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 p = ctx.toScreen(points[i]);
        const Vec2 d = p - previous;
        const float len = d.length();
        if (len > 0) {
            // The segment's normal, scaled to half the width: d = (30, 40) with half = 10 gives
            // (-8, 6). Repeated points have no direction and would divide by zero, hence the
            // length check.
            const Vec2 n{-d.y / len * half, d.x / len * half};
            vertex(previous + n), vertex(p + n), vertex(p - n);
            vertex(previous + n), vertex(p - n), vertex(previous - n);
        }
        disc(p);
        previous = p;
    }
    ctx.graphics.device().drawTriangles(vertices_);
}

}  // namespace qb
