// Playhead: time keeping of a playing clip.
#include "platform/anim/Playhead.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/KeyframeTrack.h"

namespace qb {

void Playhead::restart(double duration, bool loop) {
    time_ = 0;
    duration_ = std::max(duration, 0.0);
    loop_ = loop;
}

void Playhead::advance(double dt) {
    if (dt <= 0) return;
    if (duration_ <= 0) return;  // a clip of one instant stays on it
    time_ += dt;
    if (!loop_) {
        time_ = std::min(time_, duration_);
        return;
    }
    // Kept wrapped, so a character idling for hours samples as precisely as in its first loop.
    time_ = std::fmod(time_, duration_);
    if (duration_ - time_ < KeyframeTrack<float>::kTimeEpsilon) time_ = 0;
}

bool Playhead::complete() const {
    return !loop_ && time_ >= duration_ - KeyframeTrack<float>::kTimeEpsilon;
}

}  // namespace qb
