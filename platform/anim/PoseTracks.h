// PoseTracks: the keyframe tracks that animate one object (a skeleton part or a clip's target).
#pragma once

#include "platform/anim/KeyframeTrack.h"
#include "platform/anim/Pose.h"

namespace qb {

struct PoseTracks {
    KeyframeTrack<Vec2> position, scale;
    KeyframeTrack<float> rotation, alpha;
    KeyframeTrack<std::string> sprite;

    // {"position": [...], "rotation": [...], "scale": [...], "alpha": [...], "sprite": [...]},
    // each optional.
    static PoseTracks parse(const json& j, const std::string& where);

    double endTime() const;
    // Overwrites the channels of pose that have reached a key by time t and marks them set;
    // the others are left as they are.
    void sample(double t, Pose& pose) const;
};

}  // namespace qb
