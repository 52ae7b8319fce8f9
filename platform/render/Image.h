// Image: a UI picture (a sprite, or a plain colour without one), optionally filled horizontally or
// radially.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/UiGraphic.h"

namespace qb {

enum class FillMethod { None, Horizontal, Radial360 };

template <>
struct FieldCodec<FillMethod> {
    static void read(const json& j, FillMethod& v, LoadContext& ctx);
    static json write(FillMethod v);
};

class Image : public UiGraphic {
  public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount =
        1;  // 0..1: from the left edge (horizontal) or clockwise from the top (radial)
    bool preserveAspect = false;
    // Drawn as the disc inscribed in its rectangle: a square picture from a server (the web
    // icon) then sits on a round button like the game's own round art.
    bool round = false;

    static void describe(FieldList<Image>& f);
    void draw(Graphics& graphics, const UiPlacement& placement, Color modulate) override;

  private:
    std::vector<Vertex> vertices_;
};

}  // namespace qb
