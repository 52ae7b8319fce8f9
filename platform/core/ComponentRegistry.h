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

struct MethodInfo {
    std::string name;
    bool takesInt = false;  // the scene file binds an integer argument to each call
    std::function<void(Component&, int)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;  // operations a scene file may bind a button to
    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;
};

template <class T>
class FieldList {
  public:
    explicit FieldList(ComponentType& type) : type_(type) {}
    template <class M, class Owner>
    requires std::derived_from<T, Owner> FieldList& operator()(const char* name, M Owner::*member) {
        type_.fields.push_back({name,
                                [member](Component& c, const json& j, LoadContext& ctx) {
                                    FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
                                },
                                [member](const Component& c) {
                                    return FieldCodec<M>::write(static_cast<const T&>(c).*member);
                                }});
        return *this;
    }
    // A field of a struct member (settings shared by several components).
    template <class M, class Inner, class Owner>
    requires std::derived_from<T, Owner> FieldList& operator()(const char* name,
                                                               Inner Owner::*outer,
                                                               M Inner::*member) {
        type_.fields.push_back(
            {name,
             [outer, member](Component& c, const json& j, LoadContext& ctx) {
                 FieldCodec<M>::read(j, (static_cast<T&>(c).*outer).*member, ctx);
             },
             [outer, member](const Component& c) {
                 return FieldCodec<M>::write((static_cast<const T&>(c).*outer).*member);
             }});
        return *this;
    }
    // A public operation without arguments, callable from a button bound in a scene file.
    template <class Owner>
    requires std::derived_from<T, Owner> FieldList& method(const char* name, void (Owner::*fn)()) {
        type_.methods.push_back(
            {name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    // A public operation with one integer argument, bound with its value in the scene file.
    template <class Owner>
    requires std::derived_from<T, Owner> FieldList& method(const char* name,
                                                           void (Owner::*fn)(int)) {
        type_.methods.push_back(
            {name, true, [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }});
        return *this;
    }

  private:
    ComponentType& type_;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& instance();

    // T declares `static void describe(FieldList<T>&)` listing its fields by their scene names.
    template <class T>
    static bool add(const char* name) {
        ComponentType type{name, [] { return std::make_unique<T>(); }, {}, {}};
        FieldList<T> list(type);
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
