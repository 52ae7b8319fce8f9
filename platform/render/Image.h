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
    // Has the picture decoded ahead at the size it is drawn at where it stands now, shown or
    // not, so that its first frame on screen does not rasterise it.
    void prepare(Graphics& graphics) const;

  private:
    // The rectangle the picture fills in `placed` and the density its texture is made at.
    Rect fit(Graphics& graphics, Rect placed, float& density) const;
    std::vector<Vertex> vertices_;
};

}  // namespace qb
