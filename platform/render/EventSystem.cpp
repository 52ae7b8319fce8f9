// EventSystem: UI hit-testing in drawing order and click detection.
#include "platform/render/EventSystem.h"

#include <algorithm>

namespace qb {

// Finds the UI element under the pointer and turns a press and a release into a button click.
// While enabled it is the engine's pointer interceptor. interceptPress() remembers the button, and
// pointerReleased() tests the screen again and clicks only if it finds the same one. The button is
// held by a plain pointer in between, so forget() must be called for one that goes away.
QB_REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::current = nullptr;

void EventSystem::awake() {
    current = this;
}
void EventSystem::onEnable() {
    engine().setPointerInterceptor(this);
}
void EventSystem::onDisable() {
    // Another EventSystem may have taken the slot since; its registration is left alone.
    if (engine().pointerInterceptor() == this) engine().setPointerInterceptor(nullptr);
}
void EventSystem::onDestroy() {
    if (current == this) current = nullptr;
}

UiGraphic* EventSystem::hit(Vec2 screen) const {
    // Canvases with a higher sorting order are on top; within one, later elements are on top.
    std::vector<Canvas*> canvases;
    engine().forEachComponent<Canvas>([&](Canvas& c) {
        if (c.isActiveAndEnabled()) canvases.push_back(&c);
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        UiGraphic* top = nullptr;
        std::vector<GameObject*> stack{&canvas->gameObject()};
        // Walks the tree parents first and, thanks to the reversed push, children in order. Later
        // elements are drawn over earlier ones, so the last match wins. An inactive object hides
        // its whole subtree.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            for (const auto& c : o->components())
                if (auto* g = dynamic_cast<UiGraphic*>(c.get()))
                    if (g->isActiveAndEnabled() && g->raycastTarget &&
                        g->containsScreenPoint(screen))
                        top = g;
            const auto& children = o->transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(&(*it)->gameObject());
        }
        if (top) return top;
    }
    return nullptr;
}

// The nearest enabled button upwards wins, so a press on a label inside a button counts for the
// button.
Button* EventSystem::buttonAt(UiGraphic& graphic) const {
    for (GameObject* o = &graphic.gameObject(); o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

bool EventSystem::interceptPress(Vec2 screen) {
    UiGraphic* g = hit(screen);
    if (!g) return false;
    Button* b = buttonAt(*g);
    if (b && b->interactable) {
        pressed_ = b;
        b->pressed_ = true;
        selected_ = &b->gameObject();
    }
    // The press is taken even without a usable button, so a plain panel also shields the world
    // behind it.
    return true;
}

void EventSystem::forget(const Button& button) {
    if (pressed_ != &button) return;
    pressed_ = nullptr;
    selected_ = nullptr;
}

void EventSystem::pointerReleased(Vec2 screen) {
    Button* b = pressed_;
    pressed_ = nullptr;
    if (!b) {
        selected_ = nullptr;
        return;
    }
    b->pressed_ = false;
    UiGraphic* g = hit(screen);
    // The clicked button is still the selected object while its operations run (a star reads
    // its own name from it); the selection ends with the click.
    if (g && buttonAt(*g) == b && b->interactable && b->isActiveAndEnabled()) b->click();
    selected_ = nullptr;
}

}  // namespace qb
