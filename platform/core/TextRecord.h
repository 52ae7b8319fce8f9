// TextRecord: records of text fields read from JSON objects by field name, as scene presets and as
// fetched records.
#pragma once

#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace qb {

// R lists its fields with `template <class Fn> static void forEachField(Fn&& fn)`, calling
// fn(name, &R::member) for each std::string member in the record's order. A FieldCodec of R can
// derive from TextRecord<R>.
template <class R>
struct TextRecord {
    // A scene preset: an object of text fields; missing fields stay empty, an unknown one is an
    // error of the scene file.
    static void read(const json& j, R& v, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object of text fields");
        v = {};
        for (auto& [key, value] : j.items()) {
            std::string R::*field = find(key);
            if (!field) ctx.fail("unknown field '" + key + "'");
            LoadContext::Step step(ctx, key);
            FieldCodec<std::string>::read(value, v.*field, ctx);
        }
    }
    static json write(const R& v) {
        json out = json::object();
        R::forEachField([&](const char* name, std::string R::*field) { out[name] = v.*field; });
        return out;
    }

    // A record fetched from a server: a JSON object whose keys the record knows hold text; other
    // keys are ignored and missing ones stay empty. Anything else gives nothing and, in why, the
    // reason.
    static std::optional<R> fromFetched(const json& j, std::string& why) {
        if (!j.is_object()) {
            why = std::string("expected a JSON object, got ") + j.type_name();
            return std::nullopt;
        }
        R record{};
        for (auto& [key, value] : j.items()) {
            std::string R::*field = find(key);
            if (!field) continue;
            if (!value.is_string()) {
                why = "the value of " + key + " is " + value.type_name() + ", not text";
                return std::nullopt;
            }
            record.*field = value.template get<std::string>();
        }
        return record;
    }

  private:
    static std::string R::*find(const std::string& key) {
        std::string R::*found = nullptr;
        R::forEachField([&](const char* name, std::string R::*field) {
            if (key == name) found = field;
        });
        return found;
    }
};

}  // namespace qb
