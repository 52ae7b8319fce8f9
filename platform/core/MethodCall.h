// MethodCall: a component operation bound in a scene file ("GameManager.OnclickNextBtn" on an
// object).
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace qb {

struct MethodCall {
    GameObject* target = nullptr;
    const ComponentType* type = nullptr;  // null for "GameObject.SetActive"
    const MethodInfo* method = nullptr;
    int argument = 0;         // for an operation that takes one; SetActive: 1 shows, 0 hides
    bool setsActive = false;  // shows or hides the target object itself

    // Calls the operation on the target's component of that type; does nothing once it is gone.
    void invoke() const;
    std::string describe() const;  // "path:Type.Method", "path:Type.Method(2)"
};

// {"target": "Managers/GameManager", "call": "GameManager.OnclickNextBtn"}; an operation with an
// integer argument takes it as "arg": {"target": "Panel/2", "call": "LanguageSelection.
// SelectLanguage", "arg": 2}; {"target": "Popup", "call": "GameObject.SetActive", "arg": false}
// shows or hides an object.
template <>
struct FieldCodec<MethodCall> {
    static void read(const json& j, MethodCall& v, LoadContext& ctx);
    static json write(const MethodCall& v) { return v.describe(); }
};

}  // namespace qb
