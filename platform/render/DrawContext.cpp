// DrawContext: the camera as a screen mapping.
#include "platform/render/DrawContext.h"

namespace qb {

Affine DrawContext::cameraToScreen(const Camera& camera, Vec2 screen) {
    const Rect r = camera.viewRect();
    const float sx = screen.x / r.w, sy = screen.y / r.h;
    return {sx, 0, 0, -sy, -r.x * sx, screen.y + r.y * sy, 0, 1};
}

}  // namespace qb
