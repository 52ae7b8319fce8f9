// MethodCall: a component operation bound in a scene file ("GameManager.OnclickNextBtn" on an
// object).
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace qb {

struct MethodCall {
    GameObject* target = nullptr;
    const ComponentType* type = nullptr;
    const MethodInfo* method = nullptr;

    // Calls the operation on the target's component of that type; does nothing once it is gone.
    void invoke() const;
    std::string describe() const;  // "path:Type.Method"
};

// {"target": "Managers/GameManager", "call": "GameManager.OnclickNextBtn"}
template <>
struct FieldCodec<MethodCall> {
    static void read(const json& j, MethodCall& v, LoadContext& ctx);
    static json write(const MethodCall& v) { return v.describe(); }
};

}  // namespace qb
