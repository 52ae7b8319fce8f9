// ComponentRegistry: every component class by name, with its fields registered once for loading and
// dumping.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace qb {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const json&, LoadContext&)> read;
    std::function<json(const Component&)> write;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view fieldName) const;
};

template <class T>
class FieldList {
  public:
    explicit FieldList(std::vector<FieldInfo>& fields) : fields_(fields) {}
    template <class M, class Owner>
    requires std::derived_from<T, Owner> FieldList& operator()(const char* name, M Owner::*member) {
        fields_.push_back({name,
                           [member](Component& c, const json& j, LoadContext& ctx) {
                               FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
                           },
                           [member](const Component& c) {
                               return FieldCodec<M>::write(static_cast<const T&>(c).*member);
                           }});
        return *this;
    }

  private:
    std::vector<FieldInfo>& fields_;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& instance();

    // T declares `static void describe(FieldList<T>&)` listing its fields by their scene names.
    template <class T>
    static bool add(const char* name) {
        ComponentType type{name, [] { return std::make_unique<T>(); }, {}};
        FieldList<T> list(type.fields);
        T::describe(list);
        instance().insert(typeid(T), std::move(type));
        return true;
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* typeOf(const Component& component) const;
    std::vector<std::string> names() const;

  private:
    void insert(std::type_index id, ComponentType type);
    std::map<std::string, ComponentType, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
};

}  // namespace qb

// Registers a component class under its own name; put it in the class's source file.
#define QB_REGISTER_COMPONENT(Type) \
    static const bool Type##Registered = ::qb::ComponentRegistry::add<Type>(#Type)
