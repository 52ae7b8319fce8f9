// EraseSurfaceManager: the pointer's stroke, frame by frame, handed to the erase surface.
#include "platform/render/EraseSurfaceManager.h"

#include "platform/core/Engine.h"
#include "platform/render/EraseSurface.h"

namespace qb {

// Turns the held pointer into a chain of strokes for the EraseSurface on the same object, joining
// each frame's point to the last so that fast movement leaves no gaps.
QB_REGISTER_COMPONENT(EraseSurfaceManager);

void EraseSurfaceManager::describe(FieldList<EraseSurfaceManager>& f) {
    f("camera", &EraseSurfaceManager::camera);
}

void EraseSurfaceManager::update() {
    const PointerInput& input = engine().input();
    auto* surface = gameObject().getComponent<EraseSurface>();
    const bool touching = !input.isTouchPlatform() || input.touchCount() > 0;
    if (!surface || !camera || !input.held() || !touching || engine().uiHoldsPointer()) {
        last_.reset();
        return;
    }
    const Vec2 world = camera->screenToWorldPoint(input.position(), 0).xy();
    // The first frame of a press has no earlier point, so it leaves a single dab.
    surface->rubStroke(last_.value_or(world), world);
    last_ = world;
}

}  // namespace qb
