// PoseTracks: the five channels of an animated object.
#include "platform/anim/PoseTracks.h"

#include <algorithm>

namespace qb {

// Reads up to five keyframe tracks from JSON and samples them into a pose. A track whose key is
// missing stays default-constructed. Sampling hands each track the pose field it drives and marks
// the channel only when the track reports a value, so a setup pose copied in beforehand shows
// through wherever no key applies.
PoseTracks PoseTracks::parse(const json& j, const std::string& where) {
    if (!j.is_object()) AnimationJson::fail(where, "expected an object of tracks");
    AnimationJson::onlyKeys(j, {"position", "rotation", "scale", "alpha", "sprite"}, where);
    PoseTracks tracks;
    // Stripping the reference from the track's type selects the right parse for each key. An error
    // under where "/a" and key "scale" is reported at "/a/scale".
    auto read = [&](const char* key, auto& track) {
        if (j.contains(key))
            track = std::decay_t<decltype(track)>::parse(j[key], where + "/" + key);
    };
    read("position", tracks.position);
    read("rotation", tracks.rotation);
    read("scale", tracks.scale);
    read("alpha", tracks.alpha);
    read("sprite", tracks.sprite);
    return tracks;
}

// The longest track decides: ends at 1.0 and 2.5 give 2.5.
double PoseTracks::endTime() const {
    return std::max({position.endTime(), rotation.endTime(), scale.endTime(), alpha.endTime(),
                     sprite.endTime()});
}

void PoseTracks::sample(double t, Pose& pose) const {
    if (position.sample(t, pose.position)) pose.channels |= Pose::Position;
    if (rotation.sample(t, pose.rotation)) pose.channels |= Pose::Rotation;
    if (scale.sample(t, pose.scale)) pose.channels |= Pose::Scale;
    if (alpha.sample(t, pose.alpha)) pose.channels |= Pose::Alpha;
    if (sprite.sample(t, pose.sprite)) pose.channels |= Pose::Sprite;
}

}  // namespace qb
