// Erase surface tests: what the brush removes and counts, what is drawn, the camera's density and
// the manager's pointer stroke, on the offscreen device.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/EraseSurface.h"
#include "platform/render/EraseSurfaceManager.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/storage/MemoryPrefs.h"

using namespace qb;

namespace {

// Takes every press before the scene does, as a full-screen panel would.
class GreedyUi : public PointerInterceptor {
  public:
    // Returning true claims the press for the UI, which is how the last test keeps the manager
    // from rubbing.
    bool interceptPress(Vec2) override { return true; }
    void pointerHeld(Vec2) override {}
    void pointerReleased(Vec2) override {}
};

}  // namespace

// Builds a whole engine over an offscreen device, with a camera that clears to blue, so an erased
// spot reads as blue and the red sprite as red. Tests either rub a surface directly or send
// pointer events through the engine, then check the erased fraction and single pixels.
class EraseSurfaceTest : public ::testing::Test {
  protected:
    static constexpr PixelSize kScreen{270, 480};  // 60 pixels per unit through the camera
    EraseSurfaceTest()
        : device(log, SdlRenderDevice::Mode::Offscreen, kScreen),
          engine(config(), prefs, log, trace),
          graphics(device, nullptr, std::string(QB_SOURCE_DIR) + "/tests/platform/render/data"),
          frame(engine, graphics) {
        // A quiet log still gathers its lines, which the missing sprite test counts.
        log.setQuiet(true);
        engine.setService<Graphics>(&graphics);
        GameObject& cam = engine.createObject("Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera = cam.addComponent<Camera>();
        // Half the view's height: 8 units over 480 pixels gives the 60 pixels per unit, and 270
        // pixels show 4.5 units across.
        camera->orthographicSize = 4;
        camera->backgroundColor = {0, 0, 1, 1};
    }
    // Static because it runs in the initializer list, before the engine it configures exists.
    static EngineConfig config() {
        EngineConfig c;
        c.assetsRoot = std::string(QB_SOURCE_DIR) + "/tests/platform/render/data";
        c.screenSize = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
        return c;
    }
    // A surface over a sprite file at the origin (the red square is 2 x 2 units).
    EraseSurface& surface(const std::string& file, bool withCamera = false) {
        // The engine owns the object, so the returned reference is good only while the object
        // lives. Without a camera the surface keeps the sprite's own pixel size.
        GameObject& o = engine.createObject("Surface");
        o.addComponent<SpriteRenderer>()->sprite.path = file;
        auto* s = o.addComponent<EraseSurface>();
        if (withCamera) s->camera = camera;
        return *s;
    }
    // Draws without running an engine frame, so reading a pixel does not consume input. The mask
    // drops the top byte, alpha, and leaves 0xRRGGBB.
    uint32_t pixelAtWorld(Vec2 world) {
        frame.render();
        const Vec2 s = camera->worldToScreenPoint({world.x, world.y, 0});
        return device.readPixels({static_cast<int>(s.x), static_cast<int>(s.y), 1, 1})[0] &
               0xFFFFFFu;
    }
    // Each event gets its own frame, so a stroke built from these calls has its points in separate
    // frames.
    void pointer(InputEvent::Kind kind, Vec2 world) {
        engine.input().queue({kind, camera->worldToScreenPoint({world.x, world.y, 0})});
        engine.frame(1.0 / 60);
    }

    // Members are built in this order and destroyed in reverse: the device needs the log, the
    // engine needs prefs, log and trace, and the frame renderer needs engine and graphics. Keep
    // users below what they use.
    Log log;
    Trace trace;
    MemoryPrefs prefs;
    SdlRenderDevice device;
    Engine engine;
    Graphics graphics;
    FrameRenderer frame;
    Camera* camera = nullptr;
};

TEST_F(EraseSurfaceTest, ATexelSizedBrushRemovesExactlyOneTexelPerStampAndNeverCountsOneTwice) {
    EraseSurface& s = surface("red.svg");
    engine.frame(1.0 / 60);  // built on its first frame, at the sprite's own 200 x 200 pixels
    ASSERT_EQ(s.texels(), (PixelSize{200, 200}));
    // The square's 2 units over 200 texels put centres 0.01 apart, so a stamp on one centre
    // reaches no other.
    s.brushRadius = 0.004f;  // under half a texel (0.01 units)
    // 100 columns of 200 texels are 20000 of 40000, a fraction a float holds exactly, hence the
    // exact comparison.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 200; ++y) s.rubAt(s.texelCentre(x, y));
    EXPECT_EQ(s.erasedFraction(), 0.5f) << "the left half, texel by texel";
    for (int y = 0; y < 200; ++y) s.rubAt(s.texelCentre(0, y));
    EXPECT_EQ(s.erasedFraction(), 0.5f) << "rubbing an erased texel again counts nothing";
    // Column 150 lies in the untouched half, so the count rises by one to 20001.
    s.rubAt(s.texelCentre(150, 10));
    EXPECT_EQ(s.erasedFraction(), 20001.0f / 40000.0f);
}

TEST_F(EraseSurfaceTest, OnlySolidTexelsMakeUpTheWhole) {
    EraseSurface& s = surface("disc.svg");  // a disc on a transparent square, 1 x 1 unit
    // The corner point is 0.636 from the centre and the disc's radius is at most 0.5, so a gap of
    // at least 0.136 remains, more than this brush covers.
    s.brushRadius = 0.12f;
    s.rubAt({0.45f, 0.45f});  // a corner outside the disc
    EXPECT_EQ(s.erasedFraction(), 0.f);
    // Beyond the square's half diagonal of 0.71, so one stamp covers everything.
    s.brushRadius = 2;
    s.rubAt({0, 0});
    EXPECT_EQ(s.erasedFraction(), 1.f) << "the disc's texels are the whole, the corners are not";
}

TEST_F(EraseSurfaceTest, AStrokeErasesItsCapsuleAndShowsWhatIsBehind) {
    EraseSurface& s = surface("red.svg", true);
    s.brushRadius = 0.2f;
    // The round ends reach x = -1 and 1, just the square's edges, so no part of the capsule is
    // lost outside.
    s.rubStroke({-0.8f, 0}, {0.8f, 0});
    // A capsule 1.6 long and 0.4 wide: 0.64 + pi 0.04 of the square's 4 square units.
    const double expected = (1.6 * 0.4 + M_PI * 0.04) / 4;
    // About 0.191; the tolerance allows for an edge made of whole texels.
    EXPECT_NEAR(s.erasedFraction(), expected, 0.01);
    EXPECT_EQ(pixelAtWorld({0, 0}), 0x0000FFu) << "rubbed away: the camera's blue shows";
    EXPECT_EQ(pixelAtWorld({-0.8f, 0}), 0x0000FFu);
    EXPECT_EQ(pixelAtWorld({0, 0.6f}), 0xFF0000u) << "outside the brush the sprite stays";
    EXPECT_EQ(pixelAtWorld({-0.8f, -0.6f}), 0xFF0000u);
}

TEST_F(EraseSurfaceTest, WithACameraTheTexelsMatchTheScreenDensityAndFollowTheSpriteScale) {
    EraseSurface& s = surface("red.svg", true);
    s.transform().setLocalScale({1.5f, 0.5f, 1});  // 3 x 1 units on screen
    engine.frame(1.0 / 60);
    // The height is also 180, following the picture's square shape and not the 60 pixels it covers
    // on screen. The brush below therefore spans 15 texels sideways and 45 upwards from its
    // centre.
    EXPECT_EQ(s.texels(), (PixelSize{180, 180})) << "3 units at 60 pixels per unit";
    s.brushRadius = 0.25f;  // round in the world, an ellipse in texels
    s.rubAt({0, 0});
    EXPECT_NEAR(s.erasedFraction(), M_PI * 0.0625 / 3, 0.005);
    // These two points straddle the 0.25 radius. A brush stretched by the sprite's scale would
    // reach 0.375 and erase the second one too.
    EXPECT_EQ(pixelAtWorld({0.2f, 0}), 0x0000FFu);
    EXPECT_EQ(pixelAtWorld({0.3f, 0}), 0xFF0000u);
}

TEST_F(EraseSurfaceTest, AMissingSpriteGivesOneLogLineAndASurfaceThatNeverErases) {
    // Compared as a difference, so lines logged earlier do not matter; two rubs and a frame
    // together may add just one.
    const size_t before = log.lines().size();
    EraseSurface& s = surface("no_such_file.svg");
    s.rubAt({0, 0});
    s.rubAt({0, 0});
    engine.frame(1.0 / 60);
    EXPECT_EQ(s.erasedFraction(), 0.f);
    EXPECT_EQ(log.lines().size(), before + 1);
}

TEST_F(EraseSurfaceTest, TheManagerRubsAlongTheHeldPointerButNotUnderTheUi) {
    EraseSurface& s = surface("red.svg", true);
    auto* manager = s.gameObject().addComponent<EraseSurfaceManager>();
    manager->camera = camera;
    s.brushRadius = 0.1f;
    // Hovers where the stroke will begin, on solid sprite, so a rub without a press would show in
    // the fraction.
    pointer(InputEvent::Kind::Move, {-0.8f, 0.5f});
    engine.frame(1.0 / 60);
    EXPECT_EQ(s.erasedFraction(), 0.f) << "a pointer that is not held rubs nothing";
    pointer(InputEvent::Kind::Down, {-0.8f, 0.5f});
    pointer(InputEvent::Kind::Move, {0.8f, 0.5f});
    pointer(InputEvent::Kind::Up, {0.8f, 0.5f});
    // No event falls on this midpoint, and it is 0.8 from either end with a brush of 0.1, so only
    // a joined stroke can clear it.
    EXPECT_EQ(pixelAtWorld({0, 0.5f}), 0x0000FFu) << "the stroke joins the points between frames";
    const float rubbed = s.erasedFraction();
    EXPECT_NEAR(rubbed, (1.6 * 0.2 + M_PI * 0.01) / 4, 0.01);

    // Lives on the test's stack while the engine belongs to the fixture and outlives it, so the
    // interceptor is reset before the test ends.
    GreedyUi ui;
    engine.setPointerInterceptor(&ui);
    // The same stroke on a part still solid: had it rubbed anything, the fraction would differ
    // from rubbed.
    pointer(InputEvent::Kind::Down, {-0.8f, -0.5f});
    pointer(InputEvent::Kind::Move, {0.8f, -0.5f});
    pointer(InputEvent::Kind::Up, {0.8f, -0.5f});
    engine.setPointerInterceptor(nullptr);
    EXPECT_EQ(s.erasedFraction(), rubbed);
}
