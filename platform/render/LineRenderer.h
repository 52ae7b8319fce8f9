// LineRenderer: a stroke through a list of world points, with a width and a colour.
#pragma once

#include <vector>

#include "platform/core/Tintable.h"
#include "platform/render/Renderer2D.h"

namespace qb {

class LineRenderer : public Renderer2D, public Tintable {
  public:
    std::vector<Vec3> points;  // world space
    float width = 0.2f;        // world units
    Color tint{0, 0, 0, 1};

    static void describe(FieldList<LineRenderer>& f);

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int count) { points.resize(count < 0 ? 0 : count); }
    void setPosition(int index, Vec3 p);  // ignored outside 0..count-1
    Vec3 getPosition(int index) const;

    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    GameObject& tintedObject() const override { return gameObject(); }

    void draw(DrawContext& ctx) override;

  private:
    std::vector<Vertex> vertices_;  // kept between frames: no allocation while drawing
};

}  // namespace qb
