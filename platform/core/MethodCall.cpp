// MethodCall: resolving and invoking bound operations.
#include "platform/core/MethodCall.h"

namespace qb {

// Reads calls bound in scene files, describes them as text and runs them. Reading checks the
// operation and its argument at once but leaves the target null, since the target object may not
// be built yet; a deferred reference fills it in later. Running looks the component up by type
// each time instead of keeping a pointer to it, and takes the first match.
void MethodCall::invoke() const {
    if (!target || target->destroyed()) return;
    if (setsActive) {
        target->setActive(argument != 0);
        return;
    }
    if (!type || !method) return;
    for (const auto& c : target->components())
        if (ComponentRegistry::instance().typeOf(*c) == type) {
            method->call(*c, argument);
            return;
        }
}

// A missing target is written as "?", while a call that was never bound gives an empty string.
std::string MethodCall::describe() const {
    const std::string path = target ? target->path() : std::string("?");
    if (setsActive) return path + ":GameObject.SetActive(" + (argument ? "true" : "false") + ")";
    if (!type || !method) return {};
    return path + ":" + type->name + "." + method->name +
           (method->takesInt ? "(" + std::to_string(argument) + ")" : "");
}

void FieldCodec<MethodCall>::read(const json& j, MethodCall& v, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() ||
        !j.contains("call") || !j["call"].is_string())
        ctx.fail("expected {\"target\": path, \"call\": \"Type.Method\"}");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "call" && key != "arg") ctx.fail("unknown key '" + key + "'");
    const std::string call = j["call"];
    const bool hasArg = j.contains("arg");
    // Clears what an earlier read left, so no old target or setsActive survives.
    v = {};
    if (call == "GameObject.SetActive") {
        if (!hasArg || !j["arg"].is_boolean()) ctx.fail("GameObject.SetActive needs \"arg\": bool");
        v.setsActive = true;
        v.argument = j["arg"].get<bool>() ? 1 : 0;
        // The callback holds a reference to v, so v must stay at its address until the references
        // are resolved.
        ctx.deferReference(j["target"].get<std::string>(), [&v](GameObject& o) { v.target = &o; });
        return;
    }
    const size_t dot = call.find('.');
    // A call without a dot takes the same error path as an unknown type, so the substr(dot + 1)
    // below only runs with a real dot.
    const ComponentType* type = dot == std::string::npos
                                    ? nullptr
                                    : ComponentRegistry::instance().find(call.substr(0, dot));
    if (!type) ctx.fail("unknown component in call '" + call + "'");
    const MethodInfo* method = type->method(call.substr(dot + 1));
    if (!method) ctx.fail("unknown operation in call '" + call + "'");
    if (method->takesInt != hasArg)
        ctx.fail(method->takesInt ? "'" + call + "' needs an integer \"arg\""
                                  : "'" + call + "' takes no \"arg\"");
    if (hasArg) {
        if (!j["arg"].is_number_integer()) ctx.fail("\"arg\" of '" + call + "' must be an integer");
        v.argument = j["arg"].get<int>();
    }
    v.type = type;
    v.method = method;
    // Copied now because the context's pointer has moved on by the time the callback runs, and the
    // error must still name this call.
    const std::string pointer = ctx.pointer();
    ctx.deferReference(j["target"].get<std::string>(), [&v, &ctx, pointer](GameObject& o) {
        bool found = false;
        // Only now can the components be checked: the target may come later in the file than the
        // call.
        for (const auto& c : o.components())
            if (ComponentRegistry::instance().typeOf(*c) == v.type) found = true;
        if (!found) ctx.failAt(pointer, "object '" + o.path() + "' has no " + v.type->name);
        v.target = &o;
    });
}

}  // namespace qb
