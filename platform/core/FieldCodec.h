// FieldCodec: how each kind of component field is read from a scene file and written to a dump.
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"

namespace qb {

using nlohmann::json;

// Declared without a body, so registering a field of a type that has no codec fails to compile.
// FieldList picks the codec from the member's type.
template <class T>
struct FieldCodec;  // read(json, T&, LoadContext&) and write(const T&) -> json

// Kept apart from the numbers so that 0 or 1 is refused for a bool.
template <>
struct FieldCodec<bool> {
    static void read(const json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected a bool");
        v = j.get<bool>();
    }
    static json write(bool v) { return v; }
};

template <class T>
requires(std::integral<T> || std::floating_point<T>) &&
    (!std::same_as<T, bool>)struct FieldCodec<T> {
    static void read(const json& j, T& v, LoadContext& ctx) {
        if (!j.is_number()) ctx.fail("expected a number");
        // An integer field refuses 2.5 and also 2.0, which the JSON library holds as a
        // floating-point number. A floating-point field accepts 3.
        if constexpr (std::integral<T>) {
            if (!j.is_number_integer()) ctx.fail("expected an integer");
        }
        v = j.get<T>();
    }
    static json write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void read(const json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a string");
        v = j.get<std::string>();
    }
    static json write(const std::string& v) { return v; }
};

// Numbers in a fixed-size array: vectors [x, y(, z)], colours [r, g, b(, a)] or "#rrggbb(aa)".
void readFloats(const json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx);
Color parseColor(const json& j, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static void read(const json& j, Vec2& v, LoadContext& ctx) { readFloats(j, &v.x, 2, 2, ctx); }
    static json write(Vec2 v) { return json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void read(const json& j, Vec3& v, LoadContext& ctx) {
        // Reset first because a list of two numbers leaves z unwritten; otherwise [4, 5] would
        // keep the z the field had before.
        v = {};
        readFloats(j, &v.x, 2, 3, ctx);
    }
    static json write(Vec3 v) { return json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
    static void read(const json& j, Color& v, LoadContext& ctx) { v = parseColor(j, ctx); }
    // Dumped as four numbers even when read from a hex string; parseColor accepts both forms, so a
    // dump can be read back.
    static json write(Color v) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // Replaces the whole list, so defaults set by the component do not survive. Each element is
    // read inside its own Step, which lasts one iteration and carries its index.
    static void read(const json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        v.clear();
        v.resize(j.size());  // sized first: deferred references point into the elements
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Step step(ctx, std::to_string(i));
            FieldCodec<T>::read(j[i], v[i], ctx);
        }
    }
    static json write(const std::vector<T>& v) {
        json out = json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
};

// A JSON object whose keys name the values: {"open": "clips/open.json", ...}.
template <class T>
struct FieldCodec<std::map<std::string, T, std::less<>>> {
    // Existing entries are dropped first. Unlike the vector, the map needs no sizing beforehand:
    // adding a key does not move the values already stored, so deferred references into them stay
    // valid.
    static void read(const json& j, std::map<std::string, T, std::less<>>& v, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object");
        v.clear();
        for (const auto& [key, value] : j.items()) {
            LoadContext::Step step(ctx, key);
            FieldCodec<T>::read(value, v[key], ctx);
        }
    }
    static json write(const std::map<std::string, T, std::less<>>& v) {
        json out = json::object();
        for (const auto& [key, value] : v) out[key] = FieldCodec<T>::write(value);
        return out;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    // The length must be exactly N. The elements live inside the component itself, so their
    // addresses do not change while references wait.
    static void read(const json& j, std::array<T, N>& v, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) {
            LoadContext::Step step(ctx, std::to_string(i));
            FieldCodec<T>::read(j[i], v[i], ctx);
        }
    }
    static json write(const std::array<T, N>& v) {
        json out = json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
};

// References by object path; null leaves the field empty.
template <>
struct FieldCodec<GameObject*> {
    // The target may not exist yet, so the field is null until the deferred callback fills it. The
    // callback holds a reference to the field, which must therefore stay at the same address until
    // then.
    static void read(const json& j, GameObject*& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected an object path");
        ctx.deferReference(j.get<std::string>(), [&v](GameObject& o) { v = &o; });
    }
    // Writes GameObject::path(), which numbers siblings of equal name, so the text tells them
    // apart.
    static json write(const GameObject* v) { return v ? json(v->path()) : json(nullptr); }
};
template <>
struct FieldCodec<Transform*> {
    static void read(const json& j, Transform*& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected an object path");
        ctx.deferReference(j.get<std::string>(), [&v](GameObject& o) { v = &o.transform(); });
    }
    static json write(const Transform* v) {
        return v ? json(v->gameObject().path()) : json(nullptr);
    }
};
// T must be a complete type where this codec is used, because derived_from has to see its base
// classes.
template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<T*> {
    static void read(const json& j, T*& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected an object path");
        // Copied now because the callback runs later, when ctx may have moved on to another field;
        // a failure is then still reported at this one.
        const std::string pointer = ctx.pointer();
        ctx.deferReference(j.get<std::string>(), [&v, &ctx, pointer](GameObject& o) {
            // The path names only the object; the field's type selects the component. An object
            // without one is an error rather than a null field.
            v = o.getComponent<T>();
            if (!v) ctx.failAt(pointer, "object '" + o.path() + "' has no such component");
        });
    }
    // The component's type is not written, so reading the path back yields whatever
    // getComponent<T>() finds on that object.
    static json write(const T* v) { return v ? json(v->gameObject().path()) : json(nullptr); }
};

}  // namespace qb
