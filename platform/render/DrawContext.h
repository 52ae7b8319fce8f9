// DrawContext: what a renderer needs to draw itself this frame: the services and the screen
// mapping.
#pragma once

#include <span>

#include "platform/core/Affine.h"
#include "platform/core/Camera.h"
#include "platform/render/Graphics.h"

namespace qb {

// Renderers in the world are seen through the camera; renderers placed on a canvas (a win
// panel's particles) are drawn in canvas units, mapped the same way.
struct DrawContext {
    Graphics& graphics;
    Affine worldToScreen;               // includes the haptic shake
    float pixelsPerUnit;                // output pixels per unit
    std::span<const SpriteMask> masks;  // the active sprite masks of the scene, this frame

    Vec2 toScreen(Vec3 world) const { return worldToScreen.apply(world).xy(); }
    // The camera's mapping: its view rectangle onto the whole screen.
    static Affine cameraToScreen(const Camera& camera, Vec2 screen);
};

}  // namespace qb
