// ObjectPath: strict reading of path segments and the walk from the top objects down.
#include "platform/core/ObjectPath.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/GameObject.h"

namespace qb {

// Turns path text into segments and follows them down the object tree. One bad piece rejects the
// whole path. The first segment is matched among the given top objects, and the rest are left to
// GameObject::findChild. Segment names view the caller's text, which must outlive them.
std::optional<PathSegment> readPathSegment(std::string_view text) {
    const size_t hash = text.find('#');
    PathSegment segment{text.substr(0, hash)};
    if (segment.name.empty()) return std::nullopt;
    if (hash == std::string_view::npos) return segment;
    const std::string_view digits = text.substr(hash + 1);
    // from_chars alone would take a sign and stop at the first non-digit.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), segment.index).ec !=
        std::errc{})
        return std::nullopt;  // past the range of an int
    return segment;
}

std::optional<std::vector<PathSegment>> readObjectPath(std::string_view path) {
    std::vector<PathSegment> segments;
    while (true) {
        const size_t slash = path.find('/');
        const std::optional<PathSegment> segment = readPathSegment(path.substr(0, slash));
        if (!segment) return std::nullopt;
        segments.push_back(*segment);
        // Tested after the push so that the last piece counts. For "A/" the loop goes round once
        // more with an empty rest, which is malformed, so a trailing slash is refused.
        if (slash == std::string_view::npos) return segments;
        path.remove_prefix(slash + 1);
    }
}

GameObject* findByPath(const std::vector<GameObject*>& tops,
                       const std::vector<PathSegment>& segments) {
    if (segments.empty()) return nullptr;
    GameObject* found = nullptr;
    int index = segments.front().index;
    // The index drops only on a name match: for "Star#1" the first Star takes it from 1 to 0 and
    // the second is found.
    for (GameObject* top : tops)
        if (top->name() == segments.front().name && index-- == 0) {
            found = top;
            break;
        }
    for (size_t i = 1; found && i < segments.size(); ++i) found = found->findChild(segments[i]);
    return found;
}

}  // namespace qb
