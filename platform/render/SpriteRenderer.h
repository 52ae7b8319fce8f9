// SpriteRenderer: draws a sprite in the world with a colour, flips, sorting order and mask
// interaction.
#pragma once

#include "platform/core/Tintable.h"
#include "platform/render/Renderer2D.h"

namespace qb {

class SpriteRenderer : public Renderer2D, public Tintable {
  public:
    Sprite sprite;
    Color tint{};
    bool flipX = false, flipY = false;
    // World units of the picture past its bounds on each side, x and y: a level background's
    // art continues past the part the level camera fits, so a screen of another shape still
    // shows scenery at its edges. The bounds, corners and size leave it out.
    Vec2 bleed{};

    static void describe(FieldList<SpriteRenderer>& f);

    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    GameObject& tintedObject() const override { return gameObject(); }

    Vec2 size() const;    // world size at scale 1, without the bleed
    Rect bounds() const;  // world-space bounds of the whole sprite, as transformed
    // The four world corners (top-left, top-right, bottom-right, bottom-left) of the sprite.
    std::array<Vec3, 4> worldCorners() const;
    // A texture replacing the sprite's while set (an effect's processed copy); same size.
    void setOverrideTexture(TextureId texture) { override_ = texture; }

    void draw(DrawContext& ctx) override;

  private:
    TextureId override_{};
};

}  // namespace qb
