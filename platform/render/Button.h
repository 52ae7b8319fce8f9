// Button: a UI control that calls its bound operations and listeners when clicked.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/MethodCall.h"

namespace qb {

class Button : public Component {
  public:
    bool interactable = true;
    std::vector<MethodCall> onClick;  // bound in the scene file

    static void describe(FieldList<Button>& f);

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // The bound operations in order, then the listeners added by code in the order they were added.
    void click();
    bool pressed() const { return pressed_; }

    void onDestroy() override;

  private:
    friend class EventSystem;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace qb
