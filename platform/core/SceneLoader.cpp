// SceneLoader: parsing, building, reference resolution and error reporting of scene files.
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/base/JsonText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPath.h"

namespace qb {

namespace {

// Builds objects from JSON documents, which are parsed once and then served from a cache. An
// object is created first, then its components, then its children, recursively; component fields
// have their text references expanded before their readers see them. References to other objects
// are collected in the LoadContext on the way and resolved once the whole tree exists. If a step
// throws, what the build added is destroyed and the exception goes on to the caller.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "active", "keep", "position", "rotation", "scale", "components", "children"};

constexpr const char* kTextTableFile = "texts/texts.tsv";

// The "texts" key must stand alone: with a second key beside it the object is plain data, and
// expandTexts goes into its values instead.
bool isTextReference(const nlohmann::json& j) {
    return j.is_object() && j.size() == 1 && j.contains("texts") && j["texts"].is_string();
}

// The number in `key` where the pattern has its '*', or -1 when the key does not match.
long patternNumber(const std::string& key, std::string_view prefix, std::string_view suffix) {
    // The <= demands at least one character for the '*' and keeps the length below from wrapping:
    // "level.hint" has 10 characters, as many as "level" and ".hint" together, and is refused.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) ||
        !key.ends_with(suffix))
        return -1;
    const std::string_view digits =
        std::string_view(key).substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // Six digits at most, so the value stays under a million and std::stol cannot overflow.
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stol(std::string(digits));
}

}  // namespace

const TextTable& SceneLoader::texts() {
    LoadContext ctx(engine_, kTextTableFile);
    return texts(ctx);
}

const TextTable& SceneLoader::texts(LoadContext& ctx) {
    // Later calls return here, so the note about empty cells is logged once per loader.
    if (texts_) return *texts_;
    try {
        texts_ = TextTable::load(engine_.assetPath(kTextTableFile));
    } catch (const std::exception& e) {
        // Rethrown as a SceneLoadError at the caller's place, so a scene that needs the table is
        // named together with the field that asked for it.
        ctx.fail(e.what());
    }
    size_t empty = 0;
    std::string first;
    for (const std::string& key : texts_->keys()) {
        const auto& cells = *texts_->row(key);
        // The count takes in all empty cells, but the key and column are kept for the first one
        // only.
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].empty() && ++empty == 1) first = key + " (" + texts_->columns()[i] + ")";
    }
    if (empty)
        engine_.log().write(std::string(kTextTableFile) + ": " + std::to_string(empty) +
                            " empty cells show their row's first text instead, the first at " +
                            first);
    return *texts_;
}

nlohmann::json SceneLoader::textRow(const std::string& key, LoadContext& ctx) {
    const std::vector<std::string>* cells = texts(ctx).row(key);
    if (!cells) ctx.fail("no row '" + key + "' in " + kTextTableFile);
    nlohmann::json out = nlohmann::json::array();
    // When the first cell is itself empty there is nothing to fall back on, and the entry stays
    // empty.
    for (const std::string& cell : *cells) out.push_back(cell.empty() ? cells->front() : cell);
    return out;
}

nlohmann::json SceneLoader::expandTexts(const nlohmann::json& j, LoadContext& ctx) {
    if (isTextReference(j)) {
        const std::string key = j["texts"];
        const size_t star = key.find('*');
        if (star == std::string::npos) return textRow(key, ctx);
        // "level*.hint" gives "level" and ".hint"; a second '*' would stay in the suffix as a
        // literal character.
        const std::string prefix = key.substr(0, star), suffix = key.substr(star + 1);
        long last = 0;
        for (const std::string& k : texts(ctx).keys())
            last = std::max(last, patternNumber(k, prefix, suffix));
        // Keys that don't match give -1 and never raise last above 0, so 0 means that no row
        // numbered 1 or higher exists.
        if (last == 0) ctx.fail("no rows match '" + key + "' in " + kTextTableFile);
        nlohmann::json rows = nlohmann::json::array();
        // The numbers must have no gaps: with level01.hint and level03.hint in the table, last is
        // 3 and the missing level02.hint fails the load. Numbers below 10 are looked up with one
        // leading zero.
        for (long n = 1; n <= last; ++n)
            rows.push_back(textRow(prefix + (n < 10 ? "0" : "") + std::to_string(n) + suffix, ctx));
        return rows;
    }
    if (!j.is_array() && !j.is_object()) return j;
    // Works on a copy, so the cached document keeps its references.
    nlohmann::json out = j;
    for (auto& value : out) value = expandTexts(value, ctx);
    return out;
}

// The returned reference stays valid while more files are read, because inserting into a std::map
// does not move its elements. A file that fails is not cached, so the next request reads it again.
const nlohmann::json& SceneLoader::document(const std::string& file) {
    if (auto it = documents_.find(file); it != documents_.end()) return it->second;
    std::string why;
    std::optional<nlohmann::json> read = readJsonFile(engine_.assetPath(file), why);
    if (!read) throw SceneLoadError(file + ": " + why);
    nlohmann::json& j = *read;
    // Checked before caching, which bounds the recursion of buildObject and expandTexts over the
    // document.
    if (const auto deep = firstTooDeep(j))
        LoadContext(engine_, file)
            .failAt(*deep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return documents_.emplace(file, std::move(j)).first->second;
}

std::vector<GameObject*> SceneLoader::buildScene(const std::string& file) {
    const nlohmann::json& doc = document(file);
    LoadContext ctx(engine_, file);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        ctx.fail("expected {\"objects\": [...]}");
    std::vector<GameObject*> tops;
    // New top-level objects are expected at the end of the roots, so this count is enough to tell
    // them from the older ones on failure.
    const size_t rootsBefore = engine_.roots().size();
    try {
        LoadContext::Step step(ctx, "objects");
        for (size_t i = 0; i < doc["objects"].size(); ++i) {
            LoadContext::Step item(ctx, std::to_string(i));
            tops.push_back(&buildObject(doc["objects"][i], nullptr, ctx));
        }
        // Inside the try, so that a reference that leads nowhere also discards the objects already
        // built.
        resolveReferences(ctx, tops);
    } catch (...) {
        discardCreated(nullptr, rootsBefore);
        throw;
    }
    return tops;
}

GameObject& SceneLoader::buildTemplate(const std::string& file, Transform* parent) {
    const nlohmann::json& doc = document(file);
    LoadContext ctx(engine_, file);
    const size_t before = parent ? parent->children().size() : engine_.roots().size();
    try {
        GameObject& root = buildObject(doc, parent, ctx);
        // The template's root is the only top object, so paths in the file start with its name and
        // cannot lead to objects outside it.
        resolveReferences(ctx, {&root});
        return root;
    } catch (...) {
        discardCreated(parent, before);
        throw;
    }
}

GameObject& SceneLoader::buildObject(const nlohmann::json& j, Transform* parent, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object");
    for (auto& [key, value] : j.items())
        if (!kObjectKeys.contains(key)) ctx.fail("unknown key '" + key + "'");
    if (!j.contains("name") || !j["name"].is_string()) ctx.fail("expected a string 'name'");

    // The checks above come first, so an entry without a proper name creates nothing. From here
    // on, cleanup is left to the catch in buildScene or buildTemplate.
    GameObject& object = engine_.createObject(j["name"].get<std::string>(), parent);
    // Returns false and leaves the value alone when the key is absent, so the setters below run
    // only for keys the file gives.
    auto read = [&](const char* key, auto& value) {
        if (!j.contains(key)) return false;
        LoadContext::Step step(ctx, key);
        FieldCodec<std::decay_t<decltype(value)>>::read(j[key], value, ctx);
        return true;
    };
    bool active = true, keep = false;
    read("active", active);
    object.activeSelf_ = active;  // set quietly: nothing is alive yet
    if (read("keep", keep) && keep) object.keepOnLoad();
    Vec3 position, scale{1, 1, 1};
    float rotation = 0;
    if (read("position", position)) object.transform().setLocalPosition(position);
    if (read("rotation", rotation)) object.transform().setLocalRotation(rotation);
    if (read("scale", scale)) object.transform().setLocalScale(scale);

    if (j.contains("components")) {
        LoadContext::Step step(ctx, "components");
        if (!j["components"].is_array()) ctx.fail("expected a list");
        for (size_t i = 0; i < j["components"].size(); ++i) {
            LoadContext::Step item(ctx, std::to_string(i));
            buildComponent(object, j["components"][i], ctx);
        }
    }
    if (j.contains("children")) {
        LoadContext::Step step(ctx, "children");
        if (!j["children"].is_array()) ctx.fail("expected a list");
        for (size_t i = 0; i < j["children"].size(); ++i) {
            LoadContext::Step item(ctx, std::to_string(i));
            buildObject(j["children"][i], &object.transform(), ctx);
        }
    }
    return object;
}

void SceneLoader::buildComponent(GameObject& object, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.fail("expected a component with a string 'type'");
    const std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) {
        LoadContext::Step step(ctx, "type");
        ctx.fail("unknown component '" + typeName + "'");
    }
    // The object owns the component before its fields are read, so a component with a bad field is
    // discarded along with the object.
    Component* component = object.attach(type->create());
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        LoadContext::Step step(ctx, key);
        // Handled apart from the type's own fields, so a field registered as "enabled" would not
        // be reached.
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::read(value, enabled, ctx);
            component->enabled_ = enabled;
            continue;
        }
        const FieldInfo* field = type->field(key);
        if (!field) ctx.fail("unknown field '" + key + "' of " + typeName);
        field->read(*component, expandTexts(value, ctx), ctx);
    }
}

void SceneLoader::resolveReferences(LoadContext& ctx, const std::vector<GameObject*>& tops) {
    for (auto& ref : ctx.references()) {
        const auto segments = readObjectPath(ref.path);
        // Uses the pointer saved with the reference, since the context has long left the place
        // where the path was written.
        if (!segments) ctx.failAt(ref.pointer, "malformed object path '" + ref.path + "'");
        GameObject* found = findByPath(tops, *segments);
        if (!found) ctx.failAt(ref.pointer, "no object at path '" + ref.path + "'");
        // The callback can throw too, as MethodCall's does when the target lacks the component;
        // the building method's catch then cleans up.
        ref.assign(*found);
    }
}

void SceneLoader::discardCreated(Transform* parent, size_t keep) {
    auto siblings = [&]() -> size_t {
        return parent ? parent->children().size() : engine_.roots().size();
    };
    // Removes from the back, so older siblings stay: with keep 3 and 5 present, the fifth goes,
    // then the fourth. The size is read again each round, so destroyNow has to shrink the list at
    // once for the loop to end.
    while (siblings() > keep)
        engine_.destroyNow(parent ? parent->children().back()->gameObject()
                                  : *engine_.roots().back());
}

}  // namespace qb
