// UiGraphic: the base of UI elements that draw (images, texts) and can take a pointer press.
#pragma once

#include "platform/core/Tintable.h"
#include "platform/render/Canvas.h"
#include "platform/render/Graphics.h"

namespace qb {

class UiGraphic : public Component, public Tintable {
  public:
    Color tint{1, 1, 1, 1};
    bool raycastTarget = true;  // takes presses (and so hides them from what lies below)

    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    GameObject& tintedObject() const override { return gameObject(); }

    // Whether a screen point lies on this element's rectangle.
    bool containsScreenPoint(Vec2 screen) const;
    // Draws with the element's placement; `alpha` multiplies (a pressed or disabled button's tint).
    virtual void draw(Graphics& graphics, const UiPlacement& placement, Color modulate) = 0;

  protected:
    template <class T>
    static void describeGraphic(FieldList<T>& f) {
        f("color", &T::tint)("raycastTarget", &T::raycastTarget);
    }
};

}  // namespace qb
