// Render tests: sprite bounds, sprite masks, UI before colliders, buttons and the text cache, on
// the offscreen device.
#include <gtest/gtest.h>

#include "platform/core/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/render/Button.h"
#include "platform/render/EventSystem.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteMaskComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/storage/MemoryPrefs.h"

using namespace qb;

namespace {

// Counts presses on its collider and bound button calls.
class Counter : public Component {
  public:
    int presses = 0, calls = 0;
    // The click binding finds bump() by the name "Bump", not by a pointer, so the two strings must
    // match.
    static void describe(FieldList<Counter>& f) { f.method("Bump", &Counter::bump); }
    void bump() { ++calls; }
    void onPointerDown() override { ++presses; }
};
// Without this the registry lookup of "Counter" in the button test would have no type to return.
QB_REGISTER_COMPONENT(Counter);

uint32_t rgb(uint32_t p) {
    return p & 0xFFFFFF;
}

}  // namespace

// Each test gets a fresh engine, offscreen device and camera, so sprites, listeners and render
// counts do not carry over from one test to the next.
class RenderTest : public ::testing::Test {
  protected:
    static constexpr PixelSize kScreen{270, 480};
    RenderTest()
        : device(log, SdlRenderDevice::Mode::Offscreen, kScreen),
          text(device, log),
          engine(config(), prefs, log, trace),
          graphics(device, &text, std::string(QB_SOURCE_DIR) + "/tests/platform/render/data"),
          frame(engine, graphics) {
        log.setQuiet(true);
        engine.setService<Graphics>(&graphics);
        GameObject& cam = engine.createObject("Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera = cam.addComponent<Camera>();
        camera->orthographicSize = 4;  // 8 units tall: 60 pixels per unit
        camera->backgroundColor = {0, 0, 1, 1};
    }
    static EngineConfig config() {
        EngineConfig c;
        c.assetsRoot = std::string(QB_SOURCE_DIR) + "/tests/platform/render/data";
        c.screenSize = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
        return c;
    }
    SpriteRenderer& sprite(const std::string& name, const std::string& file, Vec3 at) {
        GameObject& o = engine.createObject(name);
        o.transform().setLocalPosition(at);
        auto* r = o.addComponent<SpriteRenderer>();
        r->sprite.path = file;
        return *r;
    }
    // Renders before it reads, so a change to a component shows without a separate draw call. The
    // world origin is the middle of the screen, pixel (135, 240), and one unit is 60 pixels.
    uint32_t pixelAtWorld(Vec2 world) {
        frame.render();
        const Vec2 s = camera->worldToScreenPoint({world.x, world.y, 0});
        return rgb(device.readPixels({static_cast<int>(s.x), static_cast<int>(s.y), 1, 1})[0]);
    }
    GameObject& uiCanvas() {
        GameObject& c = engine.createObject("Canvas");
        c.addComponent<Canvas>();
        engine.createObject("EventSystem", &c.transform()).addComponent<EventSystem>();
        return c;
    }
    // Runs one engine frame for the Down and another for the Up, so a test can look at the state
    // between them by passing release as false and queueing the Up later.
    void press(Vec2 screen, bool release = true) {
        engine.input().queue({InputEvent::Kind::Down, screen});
        engine.frame(1.0 / 60);
        if (!release) return;
        engine.input().queue({InputEvent::Kind::Up, screen});
        engine.frame(1.0 / 60);
    }

    // Declaration order is construction order: device needs log, text needs device, engine needs
    // prefs, log and trace, and frame needs both engine and graphics.
    Log log;
    Trace trace;
    MemoryPrefs prefs;
    SdlRenderDevice device;
    SdlTextRenderer text;
    Engine engine;
    Graphics graphics;
    FrameRenderer frame;
    Camera* camera = nullptr;
};

// The bounds are an upright box around the turned quad. The 2 x 2 sprite scaled by 2 in x gives 4
// x 2, and a quarter turn swaps that to 2 x 4, while the centre stays at the object's position (1,
// 2).
TEST_F(RenderTest, BoundsOfAScaledRotatedSpriteCoverItsTransformedQuad) {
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

// Two probes tell the modes apart. The origin is inside both sprite and disc; (1.5, 1.5) is inside
// the sprite, which reaches 2 units each way, but 2.12 units from the centre and so well outside
// the disc.
TEST_F(RenderTest, SpriteInsideAMaskIsHiddenOutsideIt) {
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

// Two counters are used: the one on the target counts presses that reach the world, and the one on
// the button counts calls made through the onClick binding. The listener is a third, separate
// count.
TEST_F(RenderTest, UiTakesThePressBeforeAColliderAndClicksReachEveryListener) {
    GameObject& target = engine.createObject("Target");
    // At 20 x 20 units the collider is larger than the 4.5 x 8 units in view, so a press anywhere
    // on the screen would hit it unless the UI takes it.
    target.addComponent<BoxCollider2D>()->size = {20, 20};
    Counter* world = target.addComponent<Counter>();

    GameObject& canvas = uiCanvas();
    GameObject& buttonObject = engine.createObject("Button", &canvas.transform());
    auto* rt = buttonObject.addComponent<RectTransform>();
    // Canvas units are a quarter of a pixel here, so the button covers 100 x 50 pixels around the
    // centre: x from 85 to 185 and y from 215 to 265.
    rt->sizeDelta = {400, 200};
    buttonObject.addComponent<Image>();
    auto* button = buttonObject.addComponent<Button>();
    Counter* bound = buttonObject.addComponent<Counter>();
    // A bound call needs the object, the component type and the method. The type is looked up
    // first because the method is found through it.
    MethodCall call;
    call.target = &buttonObject;
    call.type = ComponentRegistry::instance().find("Counter");
    call.method = call.type->method("Bump");
    button->onClick.push_back(call);
    int listened = 0;
    button->addListener([&] { ++listened; });

    const Vec2 centre{kScreen.width / 2.0f, kScreen.height / 2.0f};
    // Held down without a release, so that the selection can be checked while the button is
    // pressed; the Up below clears it and makes the click.
    press(centre, false);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), &buttonObject);
    engine.input().queue({InputEvent::Kind::Up, centre});
    engine.frame(1.0 / 60);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(bound->calls, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(world->presses, 0) << "the press under the button never reached the collider";

    press({10, 10});  // beside the button
    EXPECT_EQ(world->presses, 1);
    EXPECT_EQ(listened, 1);

    // The counts are not reset, so an unchanged 1 in both means this press reached neither the
    // listener nor the collider.
    button->interactable = false;
    press(centre);
    EXPECT_EQ(listened, 1) << "a button that cannot be pressed does not click";
    EXPECT_EQ(world->presses, 1) << "but it still shields the world";
}

// A click needs the release over the button as well as the press. The button covers 50 x 50 pixels
// around (135, 240), so the press hits it and the release at (5, 5) does not.
TEST_F(RenderTest, ReleaseOffTheButtonDoesNotClick) {
    GameObject& canvas = uiCanvas();
    GameObject& b = engine.createObject("Button", &canvas.transform());
    b.addComponent<RectTransform>()->sizeDelta = {200, 200};
    b.addComponent<Image>();
    int clicks = 0;
    b.addComponent<Button>()->addListener([&] { ++clicks; });
    // The three events are queued together, unlike in press(), and three frames then run, one for
    // each of them.
    engine.input().queue({InputEvent::Kind::Down, {135, 240}});
    engine.input().queue({InputEvent::Kind::Move, {5, 5}});
    engine.input().queue({InputEvent::Kind::Up, {5, 5}});
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RenderTest, TextIsRenderedAgainOnlyWhenItChanges) {
    GameObject& canvas = uiCanvas();
    GameObject& label = engine.createObject("Label", &canvas.transform());
    label.addComponent<RectTransform>()->sizeDelta = {800, 200};
    Text* t = label.addComponent<Text>();
    t->setText("Level 1");
    frame.render();
    // The count is taken after the first draw, so the checks below measure only what later frames
    // add to it.
    const int first = text.renderCount();
    frame.render();
    t->setColor({1, 0, 0, 0.5f});  // a colour or fade reuses the image
    frame.render();
    EXPECT_EQ(text.renderCount(), first);
    t->setText("Level 2");
    // Setting the text alone is not what is checked: the new image is counted after a frame has
    // drawn it.
    frame.render();
    EXPECT_EQ(text.renderCount(), first + 1);
}

TEST_F(RenderTest, HorizontalFillCoversItsShareFromTheLeft) {
    GameObject& canvas = uiCanvas();
    GameObject& bar = engine.createObject("Bar", &canvas.transform());
    auto* rt = bar.addComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the bar over the whole canvas, so its
    // width on screen is 270 pixels.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* image = bar.addComponent<Image>();
    image->tint = {1, 0, 0, 1};
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    frame.render();
    // Half of 270 is 135, so x = 60 lies in the filled part and x = 210 in the part left undrawn,
    // where the background shows.
    EXPECT_EQ(rgb(device.readPixels({60, 240, 1, 1})[0]), 0xFF0000u);
    EXPECT_EQ(rgb(device.readPixels({210, 240, 1, 1})[0]), 0x0000FFu);
}
