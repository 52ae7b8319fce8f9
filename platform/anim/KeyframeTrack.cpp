// KeyframeTrack: parsing of key lists and sampling by binary search.
#include "platform/anim/KeyframeTrack.h"

#include <algorithm>
#include <type_traits>

namespace qb {

namespace {

// Reads keyframe lists into time order and samples them at a given time. Parsing picks the
// readValue overload for the track's value type, so numbers, vectors and sprite paths share one
// parser. Sampling relies on the sorted order that parsing leaves behind.
void readValue(const json& j, float& v, const std::string& where) {
    v = AnimationJson::number(j, where);
}
void readValue(const json& j, Vec2& v, const std::string& where) {
    v = AnimationJson::vec2(j, where);
}
void readValue(const json& j, std::string& v, const std::string& where) {
    if (!j.is_string()) AnimationJson::fail(where, "expected a sprite file path");
    v = j.get<std::string>();
}

}  // namespace

template <class T>
KeyframeTrack<T> KeyframeTrack<T>::parse(const json& j, const std::string& where) {
    if (!j.is_array()) AnimationJson::fail(where, "expected a list of [time, value] keys");
    KeyframeTrack track;
    track.keys_.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        if (!j[i].is_array() || j[i].size() != 2) AnimationJson::fail(at, "expected [time, value]");
        Key key{AnimationJson::number(j[i][0], at + "/0"), T{}};
        if (key.time < 0) AnimationJson::fail(at + "/0", "a key time cannot be negative");
        readValue(j[i][1], key.value, at + "/1");
        track.keys_.push_back(std::move(key));
    }
    // The sort must be stable: keys sharing a time stay in file order, so with [1, 0], [1, 5] the
    // value blends towards 0 and jumps to 5 at time 1.
    std::stable_sort(track.keys_.begin(), track.keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return track;
}

template <class T>
bool KeyframeTrack<T>::sample(double t, T& out) const {
    // The first key not yet reached; the one before it is the key in force.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t + kTimeEpsilon,
                                       [](double time, const Key& k) { return time < k.time; });
    // Also the way out for an empty track, where begin and end are the same.
    if (next == keys_.begin()) return false;
    const Key& from = *(next - 1);
    if constexpr (!std::is_same_v<T, std::string>) {
        if (next != keys_.end()) {
            // Keys [0, 10] and [2, 20] at t = 0.5 give f = 0.25 and the value 12.5. The divisor is
            // above zero because `next` lies strictly later than `from`. The clamp matters when a
            // key counts as reached slightly early and t - from.time is still negative.
            const float f = static_cast<float>(
                std::clamp((t - from.time) / (next->time - from.time), 0.0, 1.0));
            out = from.value + (next->value - from.value) * f;
            return true;
        }
    }
    // Reached past the last key, and at any time for strings, which cannot be blended.
    out = from.value;
    return true;
}

// The header declares these instantiations extern, so the template bodies are compiled here; a
// further value type needs its own readValue and a line in both places.
template class KeyframeTrack<float>;
template class KeyframeTrack<Vec2>;
template class KeyframeTrack<std::string>;

}  // namespace qb
