// SpriteRenderer tests: the bounds of a scaled, turned sprite and the three mask interactions, on
// the offscreen device.
#include "RenderFixture.h"
#include "platform/render/SpriteMaskComponent.h"

using namespace qb;

class SpriteRendererTest : public RenderFixture {};

TEST_F(SpriteRendererTest, BoundsOfAScaledRotatedSpriteCoverItsTransformedQuad) {
    SpriteRenderer& r = sprite("Red", "red.svg", {1, 2, 0});
    r.transform().setLocalScale({2, 1, 1});
    EXPECT_EQ(r.size(), (Vec2{2, 2}));  // 200 pixels at 100 per unit
    Rect b = r.bounds();
    EXPECT_NEAR(b.w, 4, 1e-4);
    EXPECT_NEAR(b.h, 2, 1e-4);
    r.transform().setLocalRotation(90);
    b = r.bounds();
    EXPECT_NEAR(b.w, 2, 1e-4);
    EXPECT_NEAR(b.h, 4, 1e-4);
    EXPECT_NEAR(b.center().x, 1, 1e-4);
    EXPECT_NEAR(b.center().y, 2, 1e-4);
}

TEST_F(SpriteRendererTest, SpriteInsideAMaskIsHiddenOutsideIt) {
    SpriteRenderer& r = sprite("Red", "red.svg", {0, 0, 0});
    r.transform().setLocalScale({2, 2, 1});  // 4 x 4 units
    r.maskInteraction = MaskInteraction::VisibleInsideMask;
    GameObject& mask = engine.createObject("Mask");
    mask.addComponent<SpriteMaskComponent>()->sprite.path = "disc.svg";  // radius 0.5 unit
    EXPECT_EQ(pixelAtWorld({0, 0}), 0xFF0000u);
    EXPECT_EQ(pixelAtWorld({1.5f, 1.5f}), 0x0000FFu) << "outside the disc the background shows";

    r.maskInteraction = MaskInteraction::None;
    EXPECT_EQ(pixelAtWorld({1.5f, 1.5f}), 0xFF0000u) << "without interaction the mask is ignored";
    r.maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(pixelAtWorld({0, 0}), 0x0000FFu);
    EXPECT_EQ(pixelAtWorld({1.5f, 1.5f}), 0xFF0000u);
}
