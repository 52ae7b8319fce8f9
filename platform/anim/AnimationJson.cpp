// AnimationJson: shape checks with the JSON path in every message.
#include "platform/anim/AnimationJson.h"

#include <algorithm>
#include <cmath>

namespace qb {

// Checks the shape of JSON values and reports each mismatch by throwing an error that starts with
// the value's path. The readers build on one another, extending the path as they descend, so a bad
// second coordinate at "/a" is reported at "/a/1". An empty path is shown as "/".
void AnimationJson::fail(const std::string& where, std::string_view message) {
    throw Error((where.empty() ? std::string("/") : where) + ": " + std::string(message));
}

float AnimationJson::number(const json& j, const std::string& where) {
    if (!j.is_number()) fail(where, "expected a number");
    const float v = j.get<float>();
    // Checked after narrowing to float: 1e39 is a finite double but becomes infinite here.
    if (!std::isfinite(v)) fail(where, "expected a finite number");
    return v;
}

Vec2 AnimationJson::vec2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) fail(where, "expected [x, y]");
    return {number(j[0], where + "/0"), number(j[1], where + "/1")};
}

void AnimationJson::onlyKeys(const json& object, std::initializer_list<std::string_view> allowed,
                             const std::string& where) {
    for (auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(where, "unknown key '" + key + "'");
}

}  // namespace qb
