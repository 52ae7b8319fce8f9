// DrawContext: what a renderer needs to draw itself this frame: the services and the camera
// mapping.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/render/Graphics.h"

namespace qb {

struct DrawContext {
    Graphics& graphics;
    const Camera& camera;
    float pixelsPerUnit;                // output pixels per world unit through the camera
    std::span<const SpriteMask> masks;  // the active sprite masks of the scene, this frame
    Vec2 shift{};                       // pixels the whole picture is moved by (a haptic shake)

    Vec2 toScreen(Vec3 world) const { return camera.worldToScreenPoint(world) + shift; }
};

}  // namespace qb
