// DesktopHaptics: pulses become a decaying sideways shake in real time.
#include "platform/render/DesktopHaptics.h"

#include <cmath>

namespace qb {

namespace {
// Stores only the start time and strength of the latest pulse and works out the shake from the
// clock when asked, so a new pulse replaces the one before.
constexpr double kShakeSeconds = 0.15;
}

void DesktopHaptics::pulse(HapticPattern pattern) {
    const char* name = pattern == HapticPattern::Button ? "button"
                       : pattern == HapticPattern::Star ? "star"
                                                        : "heavy";
    trace_.event("haptic", {{"pattern", name}});
    startedAt_ = clock_.realTime();
    strength_ = pattern == HapticPattern::Heavy  ? 14.0f
                : pattern == HapticPattern::Star ? 8.0f
                                                 : 4.0f;
}

Vec2 DesktopHaptics::shakeOffset() const {
    const double age = clock_.realTime() - startedAt_;
    // A negative startedAt_ means no pulse has come yet.
    if (startedAt_ < 0 || age >= kShakeSeconds) return {};
    const float fade = static_cast<float>(1 - age / kShakeSeconds);
    // Halfway through a star pulse the fade is 0.5, so the shift is at most 4 pixels either way.
    return {strength_ * fade * static_cast<float>(std::sin(age * 90)), 0};
}

}  // namespace qb
