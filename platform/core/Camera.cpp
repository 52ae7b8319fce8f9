// Camera: orthographic conversions.
#include "platform/core/Camera.h"

#include "platform/core/Engine.h"

namespace qb {

// The conversions all rest on the visible world rectangle, computed afresh from the camera's
// position, its orthographic size and the engine's screen size, so a moved camera or resized
// screen counts at once. Screen points pass through viewport coordinates on the way.
QB_REGISTER_COMPONENT(Camera);

void Camera::describe(FieldList<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize)("backgroundColor", &Camera::backgroundColor);
}

float Camera::aspect() const {
    const Vec2 s = engine().screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Rect Camera::viewRect() const {
    const Vec3 c = transform().position();
    // With size 5 on a 1080 x 1920 screen, h is 10 and w is 10 * 0.5625 = 5.625.
    const float h = orthographicSize * 2, w = h * aspect();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    const Rect r = viewRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, transform().position().z + v.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Rect r = viewRect();
    return {(world.x - r.x) / r.w, (world.y - r.y) / r.h, world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, float z) const {
    const Vec2 s = engine().screenSize();
    // Pixel y grows downward and viewport y upward, so pixel (0, 0) becomes viewport (0, 1).
    Vec3 w = viewportToWorldPoint({screen.x / s.x, 1.0f - screen.y / s.y, 0});
    w.z = z;
    return w;
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 s = engine().screenSize();
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * s.x, (1.0f - v.y) * s.y};
}

}  // namespace qb
