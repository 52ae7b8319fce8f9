// AnimationJson: readers for the numbers, vectors and keys of skeleton and clip files.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace qb {

using nlohmann::json;

// Each reader throws AnimationJson::Error naming `where` (a JSON path such as
// "/animations/idle/tracks/head/rotation/2") when the value has the wrong shape.
class AnimationJson {
  public:
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    [[noreturn]] static void fail(const std::string& where, std::string_view message);
    static float number(const json& j, const std::string& where);
    static Vec2 vec2(const json& j, const std::string& where);  // [x, y]
    // Rejects keys outside `allowed`: a misspelt key would otherwise be ignored without a word.
    static void onlyKeys(const json& object, std::initializer_list<std::string_view> allowed,
                         const std::string& where);
};

}  // namespace qb
