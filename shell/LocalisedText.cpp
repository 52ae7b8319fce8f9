// LocalisedText: language lookup and the scene-file form of the record.
#include "shell/LocalisedText.h"

// Finds a text by language number and converts the record from and to scene-file JSON. Everything
// goes through forEachField, so its one field order decides the language numbers and the positions
// in a list alike. The lookup counts the fields as they are visited and keeps the address of the
// n-th, which points into the record itself.
const std::string* LocalisedText::forLanguage(int n) const {
    const std::string* found = nullptr;
    int i = 0;
    forEachField([&](const char*, std::string LocalisedText::*field) {
        if (i++ == n) found = &(this->*field);
    });
    return found;
}

void qb::FieldCodec<LocalisedText>::read(const json& j, LocalisedText& v, LoadContext& ctx) {
    v = {};
    if (j.is_array()) {
        // Checked before the loop, which takes one entry per field by position.
        if (j.size() != LocalisedText::kLanguages)
            ctx.fail("expected the texts of all " + std::to_string(LocalisedText::kLanguages) +
                     " languages");
        size_t i = 0;
        LocalisedText::forEachField([&](const char*, std::string LocalisedText::*field) {
            LoadContext::Step step(ctx, std::to_string(i));
            FieldCodec<std::string>::read(j[i++], v.*field, ctx);
        });
        return;
    }
    if (!j.is_object()) ctx.fail("expected a list of texts or an object of languages");
    for (auto& [key, value] : j.items()) {
        // Stays false when no field name equals the key, so a misspelt language is reported
        // instead of dropped.
        bool known = false;
        LocalisedText::forEachField([&](const char* name, std::string LocalisedText::*field) {
            if (key != name) return;
            known = true;
            LoadContext::Step step(ctx, key);
            FieldCodec<std::string>::read(value, v.*field, ctx);
        });
        if (!known) ctx.fail("unknown language '" + key + "'");
    }
}

qb::json qb::FieldCodec<LocalisedText>::write(const LocalisedText& v) {
    // Written by name, a form that read accepts as well as the list.
    json out = json::object();
    LocalisedText::forEachField(
        [&](const char* name, std::string LocalisedText::*field) { out[name] = v.*field; });
    return out;
}
