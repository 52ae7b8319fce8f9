// SpriteRenderer tests: the bounds of a scaled, turned sprite, the three mask interactions, the
// circle fade and the wave, on the offscreen device.
#include "RenderFixture.h"
#include "platform/render/SpriteCircleFadeEffect.h"
#include "platform/render/SpriteMaskComponent.h"
#include "platform/render/SpriteWaveEffect.h"

using namespace qb;

// Checks sprites by their bounds and by single pixels, red where the sprite is drawn and blue
// where the background shows. Each test adds one red sprite, changes its transform, mask or
// effect, and probes points close to where the edge should fall. The effect tests run a table of
// cases on one component, so they also cover moving from one setting to another. Only the wave
// test runs engine frames, as its phase moves with game time.
class SpriteRendererTest : public RenderFixture {};

TEST_F(SpriteRendererTest, BoundsOfAScaledRotatedSpriteCoverItsTransformedQuad) {
    SpriteRenderer& r = sprite("Red", "red.svg", {1, 2, 0});
    r.transform().setLocalScale({2, 1, 1});
    EXPECT_EQ(r.size(), (Vec2{2, 2}));  // 200 pixels at 100 per unit
    Rect b = r.bounds();
    EXPECT_NEAR(b.w, 4, 1e-4);
    EXPECT_NEAR(b.h, 2, 1e-4);
    // A quarter turn swaps width and height, and the centre must not move.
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

// The visible radius is offsetAmount * 2.83. At 0.5 it is 1.41, so (1.2, 0) shows but (1.1, 1.1),
// 1.56 from the centre, does not. At 0.9 it is 2.55, between the probes at 2.40 and 2.62. At 0 or
// below nothing shows.
TEST_F(SpriteRendererTest,
       CircleFadeShowsTheSpriteWithinItsOffsetAmountOfTheHalfDiagonalGrowingOrShrinking) {
    SpriteRenderer& r = sprite("Red", "red.svg", {0, 0, 0});
    r.transform().setLocalScale({2, 2, 1});  // 4 x 4 units: the half-diagonal is 2.83
    auto* fade = r.gameObject().addComponent<SpriteCircleFadeEffect>();
    struct Case {
        float amount;
        Vec2 at;
        bool red;
    };
    // Tweened up from below 0, then back down, as a level drives it.
    const Case cases[] = {
        {-0.2f, {0, 0}, false},     {0, {0, 0}, false},
        {0.5f, {0, 0}, true},       {0.5f, {1.2f, 0}, true},
        {0.5f, {0, -1.6f}, false},  {0.5f, {1.1f, 1.1f}, false},
        {0.9f, {1.7f, 1.7f}, true}, {0.9f, {1.85f, 1.85f}, false},
        {1, {1.95f, 1.95f}, true},  {1.4f, {-1.95f, 1.95f}, true},
        {0.3f, {1.2f, 0}, false},   {0.3f, {0.6f, 0}, true},
    };
    for (const Case& c : cases) {
        fade->offsetAmount = c.amount;
        EXPECT_EQ(pixelAtWorld(c.at), c.red ? 0xFF0000u : 0x0000FFu)
            << "amount " << c.amount << " at " << c.at.x << ", " << c.at.y;
    }
    // The last case left the amount at 0.3, a radius of 0.85, so this corner can only be red if
    // the effect no longer applies.
    fade->setEnabled(false);
    EXPECT_EQ(pixelAtWorld({1.95f, 1.95f}), 0xFF0000u) << "switched off, the whole sprite shows";
}

TEST_F(SpriteRendererTest, WaveShiftsEachRowSidewaysByItsAmountAndRunsWithGameTime) {
    SpriteRenderer& r = sprite("Red", "red.svg", {0, 0, 0});
    r.transform().setLocalScale({2, 2, 1});  // 4 x 4 units, edges at x = -2 and 2
    auto* wave = r.gameObject().addComponent<SpriteWaveEffect>();
    wave->waves = 1;  // one crest: a quarter down shifts right, three quarters down left
    wave->speed = 0.25f;
    struct Case {
        float amount, phase;
        Vec2 at;
        bool red;
    };
    // The probes lie 0.2 units either side of the resting edges, and within the 2.25 units in
    // view. The sprite's top is at y = 2, so y = 1 is a quarter down and y = -1 three quarters. A
    // phase of 0.5 or a negative amount turns the shift at y = 1 to the left.
    const Case cases[] = {
        {0, 0, {-1.8f, 1}, true},       {0, 0, {2.2f, 1}, false},
        {0.5f, 0, {-1.8f, 1}, false},   {0.5f, 0, {2.2f, 1}, true},
        {0.5f, 0, {-2.2f, -1}, true},   {0.5f, 0, {1.8f, -1}, false},
        {0.5f, 0.5f, {2.2f, 1}, false}, {0.5f, 0.5f, {-2.2f, 1}, true},
        {-0.5f, 0, {-2.2f, 1}, true},
    };
    for (const Case& c : cases) {
        wave->waveAmount = c.amount;
        wave->phase = c.phase;
        EXPECT_EQ(pixelAtWorld(c.at), c.red ? 0xFF0000u : 0x0000FFu)
            << "amount " << c.amount << ", phase " << c.phase << " at " << c.at.x << ", " << c.at.y;
    }

    wave->waveAmount = 0.5f;
    wave->phase = 0;
    for (int k = 0; k < 120; ++k) engine.frame(1.0 / 60);  // two seconds: half a crest on
    // 120 / 60 * 0.25 = 0.5. One frame adds about 0.004, so the tolerance would catch a single
    // frame too many or too few.
    EXPECT_NEAR(wave->phase, 0.5f, 1e-3);
    EXPECT_EQ(pixelAtWorld({-2.2f, 1}), 0xFF0000u) << "the crest has travelled down the picture";
    wave->setEnabled(false);
    EXPECT_EQ(pixelAtWorld({-2.2f, 1}), 0x0000FFu) << "switched off, the sprite is drawn still";
    EXPECT_EQ(pixelAtWorld({-1.8f, 1}), 0xFF0000u);
    // Another second would have taken the phase to 0.75 had the effect still been running.
    for (int k = 0; k < 60; ++k) engine.frame(1.0 / 60);
    EXPECT_NEAR(wave->phase, 0.5f, 1e-3) << "switched off, it does not run on";
}
