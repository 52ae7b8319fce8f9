// StoredLevel: the range of the stored level ("Current Levels"), shared by the command line and the
// progression.
#pragma once

namespace qb {

// Next stops here instead of counting on towards the end of the int range.
inline constexpr int kMaxStoredLevel = 1000000;

}  // namespace qb
