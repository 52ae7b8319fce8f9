// Ease: evaluation of the easing curves.
#include "platform/tween/Ease.h"

namespace qb {

namespace {

// Turns tween progress into eased progress without keeping any state. evaluateEase() pins both
// ends first, so the two helpers here see only t strictly between 0 and 1.
float outBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    // Each arc moves t to its own centre: t = 0.5 is below 2 / d (about 0.727), becomes about
    // -0.045 and gives 0.0156 + 0.75 = 0.7656.
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float flash(float t) {
    const float quarters = 4 * t;
    if (quarters <= 1) return quarters;
    const int k = quarters < 2 ? 1 : quarters < 3 ? 2 : 3;
    const float u = quarters - k;
    const float depth = 1.0f / float(1 << k);  // 1/2, 1/4, 1/8
    return 1 - depth * 4 * u * (1 - u);
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::Flash:
            return flash(t);
    }
    return t;
}

}  // namespace qb
