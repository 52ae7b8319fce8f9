// MethodCall: resolving and invoking bound operations.
#include "platform/core/MethodCall.h"

namespace qb {

void MethodCall::invoke() const {
    if (!target || target->destroyed() || !type || !method) return;
    for (const auto& c : target->components())
        if (ComponentRegistry::instance().typeOf(*c) == type) {
            method->call(*c);
            return;
        }
}

std::string MethodCall::describe() const {
    if (!type || !method) return {};
    return (target ? target->path() : std::string("?")) + ":" + type->name + "." + method->name;
}

void FieldCodec<MethodCall>::read(const json& j, MethodCall& v, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() ||
        !j.contains("call") || !j["call"].is_string())
        ctx.fail("expected {\"target\": path, \"call\": \"Type.Method\"}");
    const std::string call = j["call"];
    const size_t dot = call.find('.');
    const ComponentType* type = dot == std::string::npos
                                    ? nullptr
                                    : ComponentRegistry::instance().find(call.substr(0, dot));
    if (!type) ctx.fail("unknown component in call '" + call + "'");
    const MethodInfo* method = type->method(call.substr(dot + 1));
    if (!method) ctx.fail("unknown operation in call '" + call + "'");
    v.type = type;
    v.method = method;
    const std::string pointer = ctx.pointer();
    ctx.deferReference(j["target"].get<std::string>(), [&v, &ctx, pointer](GameObject& o) {
        bool found = false;
        for (const auto& c : o.components())
            if (ComponentRegistry::instance().typeOf(*c) == v.type) found = true;
        if (!found) ctx.failAt(pointer, "object '" + o.path() + "' has no " + v.type->name);
        v.target = &o;
    });
}

}  // namespace qb
