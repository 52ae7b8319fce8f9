// AnimationFiles: skeleton and clip files, each read and parsed once per path for the whole run.
#pragma once

#include <filesystem>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"

namespace qb {

// Results live until the program ends; a file that failed is not read again either. On failure
// the result is null and `error` names the file and what is wrong with it (one line).
class AnimationFiles {
  public:
    static const Skeleton* skeleton(const std::filesystem::path& file, std::string& error);
    static const AnimationClip* clip(const std::filesystem::path& file, std::string& error);
};

}  // namespace qb
