// ObjectPath: the one reading of object paths ("Canvas/Star#1/Label") behind every lookup by path.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qb {

class GameObject;

// One segment of a path: a name and, after '#', the index among the siblings of that name (the
// second "Star" is "Star#1"). The name views the text the segment was read from.
struct PathSegment {
    std::string_view name;
    int index = 0;
};

// Null for a malformed segment: an empty name, or a '#' not followed by a decimal index that fits
// an int ("Obj#", "Obj#x", "Obj#-1", "Obj#1x"). Such a segment names no object at all, rather
// than the first one of its name.
std::optional<PathSegment> readPathSegment(std::string_view text);

// The segments between the '/'s; null when the path is empty or any segment is malformed.
std::optional<std::vector<PathSegment>> readObjectPath(std::string_view path);

// The object the segments lead to when the first one names one of `tops`, in their order (the
// roots, or the top-level objects of one file); null when there is none.
GameObject* findByPath(const std::vector<GameObject*>& tops,
                       const std::vector<PathSegment>& segments);

}  // namespace qb
