// UiGraphic: hit-testing through the element's placement.
#include "platform/render/UiGraphic.h"

namespace qb {

// Carries the screen point back through the inverse of the element's placement and tests it
// against the unturned rectangle; without a canvas nothing is hit.
bool UiGraphic::containsScreenPoint(Vec2 screen) const {
    const Canvas* canvas = Canvas::canvasOf(gameObject());
    if (!canvas) return false;
    const UiPlacement p = canvas->placement(gameObject());
    const Vec3 local = p.toScreen.inverse().apply({screen.x, screen.y, 0});
    return p.rect.contains(local.xy());
}

}  // namespace qb
