// KeyframeTrack: one animated value as [time, value] keys, blended linearly between keys.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationJson.h"

namespace qb {

// T is float (rotation, alpha), Vec2 (position, scale) or std::string (a sprite path, which
// switches at its key instead of blending).
template <class T>
class KeyframeTrack {
  public:
    struct Key {
        double time;
        T value;
    };
    // Game time summed frame by frame falls short of a key by rounding (thirty steps of 1/60 make
    // 0.49999999999999994), so a key counts as reached this close before its time.
    static constexpr double kTimeEpsilon = 1e-6;

    // Reads [[time, value], ...]; keys are kept in time order (a repeated time is a jump).
    static KeyframeTrack parse(const json& j, const std::string& where);

    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    double endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // Writes the value at time t into out; false (out untouched) before the first key. After
    // the last key its value holds.
    bool sample(double t, T& out) const;

  private:
    std::vector<Key> keys_;
};

extern template class KeyframeTrack<float>;
extern template class KeyframeTrack<Vec2>;
extern template class KeyframeTrack<std::string>;

}  // namespace qb
