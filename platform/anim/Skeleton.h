// Skeleton: a character's parts (sprites in a hierarchy, with a setup pose and drawing order) and
// its named animations, as read from a skeleton file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace qb {

// File format (positions in world units from the parent part's pivot, rotations in degrees):
//   {"parts": [{"name": "torso", "sprite": "art/level1/boy_torso.svg", "parent": null,
//               "position": [x, y], "rotation": 0, "scale": [1, 1], "order": 0}, ...],
//    "animations": {"idle": {"duration": 2.0, "loop": true,
//                            "tracks": {"<part name>": {"rotation": [[t, deg], ...],
//                                       "position": [[t, [x, y]], ...], "scale": [...],
//                                       "alpha": [...], "sprite": [[t, "path"], ...]}}}}}
// A parent is named before its children; "sprite", "parent", "position", "rotation", "scale"
// and "order" may be left out.
struct Skeleton {
    struct Part {
        std::string name;
        int parent = -1;  // index into parts; -1 for a part on the character's own object
        int order = 0;    // drawing order within the character
        Pose setup;       // position, rotation, scale and sprite before any key
    };
    std::vector<Part> parts;
    std::map<std::string, AnimationClip, std::less<>> animations;

    static Skeleton parse(const json& j);
    const AnimationClip* animation(std::string_view name) const;
};

}  // namespace qb
