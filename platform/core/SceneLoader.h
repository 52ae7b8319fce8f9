// SceneLoader: builds scene objects from scene and template files (JSON under assets/).
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"

namespace qb {

class Engine;
class GameObject;
class Transform;

// File format: a scene is {"objects": [object, ...]}; a template is one object. An object is
//   {"name": "HintBtn", "active": true, "keep": false, "position": [x, y, z], "rotation": deg,
//    "scale": [x, y, z], "components": [{"type": "Camera", "enabled": true, <fields>}],
//    "children": [object, ...]}
// References are object paths starting at a top-level object of the same file
// ("Canvas/HintBtn"; a repeated sibling name is addressed as "Star#1", "Star#2").
class SceneLoader {
  public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // Each throws SceneLoadError naming the file and the JSON path; nothing is left half-built.
    std::vector<GameObject*> buildScene(const std::string& file);
    GameObject& buildTemplate(const std::string& file, Transform* parent);

  private:
    const nlohmann::json& document(const std::string& file);
    GameObject& buildObject(const nlohmann::json& j, Transform* parent, LoadContext& ctx);
    void buildComponent(GameObject& object, const nlohmann::json& j, LoadContext& ctx);
    void resolveReferences(LoadContext& ctx, const std::vector<GameObject*>& tops);
    // Destroys what a failed build left after the first `keep` children of parent (or roots).
    void discardCreated(Transform* parent, size_t keep);

    Engine& engine_;
    std::map<std::string, nlohmann::json, std::less<>> documents_;  // parsed once per file
};

}  // namespace qb
