// Button: click dispatch.
#include "platform/render/Button.h"

#include "platform/core/Engine.h"
#include "platform/render/EventSystem.h"

namespace qb {

QB_REGISTER_COMPONENT(Button);

void Button::describe(FieldList<Button>& f) {
    f("interactable", &Button::interactable)("onClick", &Button::onClick);
}

void Button::click() {
    if (engine().trace().active()) engine().trace().event("click", {{"path", gameObject().path()}});
    // Copies: a listener may reload the scene or add listeners while this runs.
    const auto calls = onClick;
    const auto listeners = listeners_;
    for (const MethodCall& call : calls) call.invoke();
    for (const auto& listener : listeners) listener();
}

void Button::onDestroy() {
    if (EventSystem::current) EventSystem::current->forget(*this);
}

}  // namespace qb
