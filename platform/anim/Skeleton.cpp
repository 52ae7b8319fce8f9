// Skeleton: reading parts and animations, with their names checked against each other.
#include "platform/anim/Skeleton.h"

#include <algorithm>

namespace qb {

namespace {

// Turns skeleton JSON into a checked Skeleton. Parts are read in file order, each against the ones
// before it, and then the tracks of each animation are matched against the finished part list. A
// parent therefore has a lower index than its children, which lets the objects be built in one
// pass. AnimationJson::fail must not return, since the lines after a check use the value just
// checked.
Skeleton::Part readPart(const json& j, const std::vector<Skeleton::Part>& earlier,
                        const std::string& where) {
    if (!j.is_object()) AnimationJson::fail(where, "expected a part object");
    AnimationJson::onlyKeys(
        j, {"name", "sprite", "parent", "position", "rotation", "scale", "order"}, where);
    Skeleton::Part part;
    // The contains test comes first because a const json must not be indexed with a key it lacks.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        AnimationJson::fail(where, "expected a non-empty string 'name'");
    part.name = j["name"].get<std::string>();
    auto named = [&](const std::string& name) {
        return std::find_if(earlier.begin(), earlier.end(),
                            [&](const Skeleton::Part& p) { return p.name == name; });
    };
    // Parents and tracks refer to parts by name, so a duplicate would make those references
    // ambiguous.
    if (named(part.name) != earlier.end())
        AnimationJson::fail(where + "/name", "a second part named '" + part.name + "'");
    if (j.contains("parent") && !j["parent"].is_null()) {
        if (!j["parent"].is_string())
            AnimationJson::fail(where + "/parent", "expected a part name");
        // Only earlier parts are searched, so a part cannot name itself or a later one, and no
        // cycle can form.
        const auto parent = named(j["parent"].get<std::string>());
        if (parent == earlier.end())
            AnimationJson::fail(where + "/parent", "no part '" + j["parent"].get<std::string>() +
                                                       "' listed before this one");
        // The distance from the start is the index into Skeleton::parts: a parent listed second
        // gives 1.
        part.parent = static_cast<int>(parent - earlier.begin());
    }
    Pose& setup = part.setup;
    // These four bits are set even for keys left out, so posing a part resets it to its defaults;
    // without "position" it goes to (0, 0). Alpha is not among them and is written only once an
    // alpha track supplies it.
    setup.channels = Pose::Position | Pose::Rotation | Pose::Scale | Pose::Sprite;
    if (j.contains("sprite") && !j["sprite"].is_null()) {
        if (!j["sprite"].is_string()) AnimationJson::fail(where + "/sprite", "expected a path");
        setup.sprite = j["sprite"].get<std::string>();
    }
    if (j.contains("position"))
        setup.position = AnimationJson::vec2(j["position"], where + "/position");
    if (j.contains("rotation"))
        setup.rotation = AnimationJson::number(j["rotation"], where + "/rotation");
    if (j.contains("scale")) setup.scale = AnimationJson::vec2(j["scale"], where + "/scale");
    if (j.contains("order")) {
        if (!j["order"].is_number_integer())
            AnimationJson::fail(where + "/order", "expected an integer");
        part.order = j["order"].get<int>();
    }
    return part;
}

}  // namespace

Skeleton Skeleton::parse(const json& j) {
    if (!j.is_object() || !j.contains("parts") || !j["parts"].is_array())
        AnimationJson::fail("", "expected {\"parts\": [...], \"animations\": {...}}");
    AnimationJson::onlyKeys(j, {"parts", "animations"}, "");
    Skeleton skeleton;
    // The part is read completely and returned by value before push_back changes the vector it was
    // checked against.
    for (size_t i = 0; i < j["parts"].size(); ++i)
        skeleton.parts.push_back(
            readPart(j["parts"][i], skeleton.parts, "/parts/" + std::to_string(i)));
    if (!j.contains("animations")) return skeleton;
    if (!j["animations"].is_object()) AnimationJson::fail("/animations", "expected an object");
    for (auto& [name, value] : j["animations"].items()) {
        const std::string where = "/animations/" + name;
        AnimationClip clip = AnimationClip::parse(value, where);
        for (const auto& entry : clip.tracks) {
            const std::string& target = entry.first;  // a binding no lambda of clang 14 captures
            if (std::none_of(skeleton.parts.begin(), skeleton.parts.end(),
                             [&](const Part& p) { return p.name == target; }))
                AnimationJson::fail(where + "/tracks", "no part named '" + target + "'");
        }
        // The clip is moved only after the loop above has finished reading its tracks.
        skeleton.animations.emplace(name, std::move(clip));
    }
    return skeleton;
}

// The map's std::less<> lets a string_view be looked up without building a string. The pointer is
// into the map, so it is good only as long as this Skeleton is.
const AnimationClip* Skeleton::animation(std::string_view name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace qb
