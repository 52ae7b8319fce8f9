// AdPolicy: which ad placements this build makes.
#pragma once

// Built with QB_POLICY_SAFE_ADS, the game leaves out the placements that ad platforms' published
// policies discourage, for a maker who wants to publish without that risk.
#ifdef QB_POLICY_SAFE_ADS
inline constexpr bool kPolicySafeAds = true;
#else
inline constexpr bool kPolicySafeAds = false;
#endif
