// ComponentRegistry: name and type lookup of registered component classes.
#include "platform/core/ComponentRegistry.h"

namespace qb {

// Keeps one description per component class, reachable by name or by C++ type, and looks up fields
// and methods by name within it. A lookup that finds nothing returns null.
const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::method(std::string_view methodName) const {
    for (const auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so registrations made during static initialization find it ready
    // whatever order the source files initialize in.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::insert(std::type_index id, ComponentType type) {
    auto [it, inserted] = byName_.insert_or_assign(type.name, std::move(type));
    // Points at the entry stored by name, so both lookups share one description.
    byType_[id] = &it->second;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    // typeid gives the object's dynamic class here, not Component, because Component has virtual
    // functions.
    auto it = byType_.find(typeid(component));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName_) out.push_back(name);
    return out;
}

}  // namespace qb
