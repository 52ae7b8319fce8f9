// AnimationClip: reading a clip's duration, loop default and tracks.
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace qb {

// Turns a clip's JSON into a duration, a loop default and one set of tracks per target, and finds
// a target's tracks by exact name. Parsing is strict: a wrong shape or an unknown key throws with
// the JSON path that `where` has grown to on the way down.
AnimationClip AnimationClip::parse(const json& j, const std::string& where) {
    if (!j.is_object()) AnimationJson::fail(where, "expected an animation object");
    AnimationJson::onlyKeys(j, {"duration", "loop", "tracks"}, where);
    AnimationClip clip;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) AnimationJson::fail(where + "/loop", "expected a bool");
        clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        const json& tracks = j["tracks"];
        if (!tracks.is_object()) AnimationJson::fail(where + "/tracks", "expected an object");
        for (auto& [target, value] : tracks.items())
            clip.tracks.emplace(target, PoseTracks::parse(value, where + "/tracks/" + target));
    }
    // Tracks ending at 0.5 and 1.25 give a duration of 1.25, and a clip without tracks gives 0. A
    // "duration" in the file replaces this value, even with a shorter one.
    double lastKey = 0;
    for (const auto& [target, t] : clip.tracks) lastKey = std::max(lastKey, t.endTime());
    clip.duration = lastKey;
    if (j.contains("duration")) {
        clip.duration = AnimationJson::number(j["duration"], where + "/duration");
        if (clip.duration < 0) AnimationJson::fail(where + "/duration", "cannot be negative");
    }
    return clip;
}

const PoseTracks* AnimationClip::tracksFor(std::string_view target) const {
    auto it = tracks.find(target);
    return it == tracks.end() ? nullptr : &it->second;
}

}  // namespace qb
