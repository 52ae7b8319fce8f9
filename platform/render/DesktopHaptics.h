// DesktopHaptics: haptics on a machine without a vibrator: a trace event and a short shake of the
// picture.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Trace.h"
#include "platform/core/Haptics.h"
#include "platform/time/Clock.h"

namespace qb {

class DesktopHaptics : public Haptics {
  public:
    DesktopHaptics(Clock& clock, Trace& trace) : clock_(clock), trace_(trace) {}

    void pulse(HapticPattern pattern) override;
    // How far the picture is shifted now, in pixels (zero once the shake has died down).
    Vec2 shakeOffset() const;

  private:
    Clock& clock_;
    Trace& trace_;
    double startedAt_ = -1;
    float strength_ = 0;
};

}  // namespace qb
