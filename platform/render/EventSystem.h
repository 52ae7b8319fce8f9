// EventSystem: routes pointer presses to the UI before the world and tracks the button being
// pressed.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Button.h"
#include "platform/render/UiGraphic.h"

namespace qb {

// A press on any raycast-target UI element is the UI's: it never reaches a collider below.
// A button clicks when the pointer is released over the button it was pressed on.
class EventSystem : public Component, public PointerInterceptor {
  public:
    static EventSystem* current;

    static void describe(FieldList<EventSystem>&) {}

    // The button being pressed, from the press until its click's operations have run.
    GameObject* currentSelectedGameObject() const { return selected_; }
    // The topmost raycast-target element under a screen point, or null.
    UiGraphic* hit(Vec2 screen) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // A button going away (its scene reloaded under the finger) is pressed no more: the release
    // that follows clicks nothing.
    void forget(const Button& button);

    bool interceptPress(Vec2 screen) override;
    void pointerHeld(Vec2 screen) override {}
    void pointerReleased(Vec2 screen) override;

  private:
    Button* buttonAt(UiGraphic& graphic) const;
    GameObject* selected_ = nullptr;
    Button* pressed_ = nullptr;
};

}  // namespace qb
