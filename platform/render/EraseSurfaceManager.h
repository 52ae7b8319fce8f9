// EraseSurfaceManager: rubs the erase surface on its object wherever the held pointer goes.
#pragma once

#include <optional>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"

namespace qb {

// While the pointer is held on the scene (a press the UI took does not rub), each frame rubs
// the stroke from the last pointer point to this one, seen through `camera`. On the touch
// platform it follows the first touch.
class EraseSurfaceManager : public Component {
  public:
    Camera* camera = nullptr;

    static void describe(FieldList<EraseSurfaceManager>& f);

    void update() override;
    void onDisable() override { last_.reset(); }

  private:
    std::optional<Vec2> last_;
};

}  // namespace qb
