// Camera: orthographic view of the world; converts between screen pixels, viewport and world.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0.2f, 0.2f, 0.25f, 1};

    static void describe(FieldList<Camera>& f);

    float aspect() const;   // screen width / height
    Rect viewRect() const;  // the visible world rectangle
    // Screen pixels have their origin at the top-left, y down; the result lies at depth z.
    Vec3 screenToWorldPoint(Vec2 screen, float z) const;
    Vec2 worldToScreenPoint(Vec3 world) const;
    // Viewport runs from (0, 0) at the bottom-left to (1, 1) at the top-right of the view.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
};

}  // namespace qb
