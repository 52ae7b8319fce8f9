// Ease: the easing curves of value tweens, as pure functions of progress.
#pragma once

namespace qb {

// Each ease maps progress t in [0, 1] to eased progress, with 0 -> 0 and 1 -> 1 exactly.
// Progress outside [0, 1] is clamped first.
enum class Ease {
    Linear,     // t
    OutQuad,    // 1 - (1 - t)^2: fast start, gentle stop
    OutBounce,  // the classic bounce-out: falls to 1 and bounces three times, each bounce lower
    // Flash: reaches 1 at a quarter of the way, then flashes back three times, each flash half as
    // deep. Quarter 0 (t in [0, 1/4]): 4t. Quarter k = 1, 2, 3 with u = 4t - k in [0, 1]: 1 - d_k *
    // 4u(1 - u), d_1 = 1/2, d_2 = 1/4, d_3 = 1/8. So it is 1 at t = 1/4, 1/2, 3/4 and 1, and dips
    // to 1/2, 3/4 and 7/8 at t = 3/8, 5/8 and 7/8.
    Flash,
};

// The one ease used wherever the game names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluateEase(Ease ease, float t);

}  // namespace qb
