// SceneLoader: builds scene objects from scene and template files (JSON under assets/).
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/core/TextTable.h"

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
// A field value (or a part of one) written {"texts": "key"} is the list of that row's cells in
// the text table texts/texts.tsv (see TextTable); {"texts": "level*.hint"} is the list of the
// rows level01.hint, level02.hint, ... up to the highest number the table has. An empty cell
// takes the row's first cell. A file nested deeper than kMaxJsonDepth (128) levels of arrays and
// objects is refused, naming the path where it goes past them.
class SceneLoader {
  public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // Each throws SceneLoadError naming the file and the JSON path; nothing is left half-built.
    std::vector<GameObject*> buildScene(const std::string& file);
    GameObject& buildTemplate(const std::string& file, Transform* parent);
    // The text table, read at its first use (by a file or by this); throws SceneLoadError when it
    // cannot be read.
    const TextTable& texts();

  private:
    const nlohmann::json& document(const std::string& file);
    GameObject& buildObject(const nlohmann::json& j, Transform* parent, LoadContext& ctx);
    void buildComponent(GameObject& object, const nlohmann::json& j, LoadContext& ctx);
    nlohmann::json expandTexts(const nlohmann::json& j, LoadContext& ctx);
    nlohmann::json textRow(const std::string& key, LoadContext& ctx);
    const TextTable& texts(LoadContext& ctx);
    void resolveReferences(LoadContext& ctx, const std::vector<GameObject*>& tops);
    // Destroys what a failed build left after the first `keep` children of parent (or roots).
    void discardCreated(Transform* parent, size_t keep);

    Engine& engine_;
    std::map<std::string, nlohmann::json, std::less<>> documents_;  // parsed once per file
    std::optional<TextTable> texts_;                                // read at its first use
};

}  // namespace qb
