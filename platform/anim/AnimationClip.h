// AnimationClip: a timed set of tracks, keyed by the object they animate (a skeleton's part
// name, or a path below a clip player's object).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/anim/PoseTracks.h"

namespace qb {

struct AnimationClip {
    double duration = 0;  // seconds; the last key's time when the file gives none
    bool loop = true;     // the clip's own default; the player's choice wins
    std::map<std::string, PoseTracks, std::less<>> tracks;

    // {"duration": 1.0, "loop": true, "tracks": {"<target>": {<tracks>}, ...}}
    static AnimationClip parse(const json& j, const std::string& where);
    const PoseTracks* tracksFor(std::string_view target) const;
};

}  // namespace qb
