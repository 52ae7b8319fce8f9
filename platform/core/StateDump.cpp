// StateDump: walks the hierarchy and writes each object's registered fields.
#include "platform/core/StateDump.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"

namespace qb {

namespace {

// Builds one JSON value from the engine's clock, scene index, preferences and object tree. capture
// fills the top-level parts and starts dumpObject at each root; dumpObject adds an entry for its
// object and then calls itself for the children, passing on the same output object. The tree thus
// ends up as a flat map from path to entry.
void dumpObject(const GameObject& o, nlohmann::json& out) {
    nlohmann::json entry;
    entry["active"] = o.activeSelf();
    entry["activeInHierarchy"] = o.activeInHierarchy();
    entry["position"] = FieldCodec<Vec3>::write(o.transform().position());
    entry["localPosition"] = FieldCodec<Vec3>::write(o.transform().localPosition());
    entry["localScale"] = FieldCodec<Vec3>::write(o.transform().localScale());
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : o.components()) {
        nlohmann::json cj;
        const ComponentType* type = ComponentRegistry::instance().typeOf(*c);
        cj["type"] = type ? type->name : "unregistered";
        cj["enabled"] = c->enabled();
        // A component whose type is not in the registry is still listed with its enabled flag, but
        // no fields can be written for it.
        if (type)
            for (const auto& f : type->fields) cj[f.name] = f.write(*c);
        components.push_back(std::move(cj));
    }
    entry["components"] = std::move(components);
    // The json object keeps its keys sorted, so entries come out ordered by path and not in the
    // order of the walk.
    out[o.path()] = std::move(entry);
    for (const Transform* child : o.transform().children()) dumpObject(child->gameObject(), out);
}

}  // namespace

nlohmann::json StateDump::capture(Engine& engine) {
    nlohmann::json dump;
    dump["time"] = engine.clock().time();
    dump["frame"] = engine.clock().frameCount();
    dump["scene"] = engine.sceneIndex();
    // Starts as an explicit object so that empty preferences give {} and not null.
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : engine.prefs().all()) settings[key] = value;
    dump["settings"] = std::move(settings);
    nlohmann::json objects = nlohmann::json::object();
    for (const GameObject* root : engine.roots()) dumpObject(*root, objects);
    dump["objects"] = std::move(objects);
    return dump;
}

}  // namespace qb
