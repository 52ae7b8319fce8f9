// Canvas: the root of a UI drawn over the world, laid out on a reference resolution scaled to the
// screen.
#pragma once

#include <optional>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RectTransform.h"

namespace qb {

// A UI element's placement on screen: its rectangle and the canvas-to-screen affine that
// carries its (and its parents') scale and rotation about their pivots.
struct UiPlacement {
    Rect rect;        // canvas units
    Affine toScreen;  // canvas units -> screen pixels
};

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    static void describe(FieldList<Canvas>& f);

    // Screen pixels per canvas unit: the reference resolution fits the screen (width-bound on
    // tall phones, height-bound on wide screens).
    float scaleFactor() const;
    Vec2 size() const;  // canvas units: the screen divided by the scale factor

    // Placement of an object under this canvas (objects without a RectTransform fill their parent).
    UiPlacement placement(const GameObject& object) const;
    static Canvas* canvasOf(const GameObject& object);
    // Where a UI element's centre is on screen; nothing for an object on no canvas.
    static std::optional<Vec2> screenCentre(const GameObject& object);
};

}  // namespace qb
