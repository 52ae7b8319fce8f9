// StateDump: the inspector's JSON picture of the running game (time, scene, settings, objects).
#pragma once

#include <nlohmann/json.hpp>

namespace qb {

class Engine;

class StateDump {
  public:
    // {"time", "frame", "scene", "settings": {key: value},
    //  "objects": {path: {"active", "activeInHierarchy", "position", "components": [...]}}}
    // Each component lists its type, enabled flag and registered fields (references as paths).
    static nlohmann::json capture(Engine& engine);
};

}  // namespace qb
