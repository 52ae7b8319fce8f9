// RenderFixture: an engine drawn by the frame renderer on the offscreen device, with a camera of
// 60 pixels per unit over a blue background and helpers for sprites, pixels, the UI and presses.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/EventSystem.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/storage/MemoryPrefs.h"

// Builds a working engine that draws to an offscreen 270 x 480 screen, so a test can set up a
// scene, draw it and read the pixels back. The constructor registers the graphics service and adds
// the camera before the test body runs. A test then adds sprites or a canvas, and either draws
// with frame.render() or sends input with press(), which runs engine frames. The helpers share one
// engine, device and camera.
class RenderFixture : public ::testing::Test {
  protected:
    static constexpr qb::PixelSize kScreen{270, 480};
    RenderFixture()
        : device(log, qb::SdlRenderDevice::Mode::Offscreen, kScreen),
          text(device, log),
          engine(config(), prefs, log, trace),
          graphics(device, &text, std::string(QB_SOURCE_DIR) + "/tests/platform/render/data"),
          frame(engine, graphics) {
        log.setQuiet(true);
        engine.setService<qb::Graphics>(&graphics);
        qb::GameObject& cam = engine.createObject("Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera = cam.addComponent<qb::Camera>();
        camera->orthographicSize = 4;  // 8 units tall: 60 pixels per unit
        camera->backgroundColor = {0, 0, 1, 1};
    }
    // Static, because the initialiser list calls it while the engine is still to be built.
    static qb::EngineConfig config() {
        qb::EngineConfig c;
        c.assetsRoot = std::string(QB_SOURCE_DIR) + "/tests/platform/render/data";
        c.screenSize = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
        return c;
    }
    qb::SpriteRenderer& sprite(const std::string& name, const std::string& file, qb::Vec3 at) {
        qb::GameObject& o = engine.createObject(name);
        o.transform().setLocalPosition(at);
        auto* r = o.addComponent<qb::SpriteRenderer>();
        r->sprite.path = file;
        return *r;
    }
    static uint32_t rgb(uint32_t pixel) { return pixel & 0xFFFFFF; }
    // Draws first, so the pixel shows the scene as it stands now. The point is cut to whole pixels
    // (x = 1.5 lands on 135 + 1.5 * 60 = 225) and must be on the screen, where x runs from -2.25
    // to 2.25.
    uint32_t pixelAtWorld(qb::Vec2 world) {
        frame.render();
        const qb::Vec2 s = camera->worldToScreenPoint({world.x, world.y, 0});
        return rgb(device.readPixels({static_cast<int>(s.x), static_cast<int>(s.y), 1, 1})[0]);
    }
    qb::GameObject& uiCanvas() {
        qb::GameObject& c = engine.createObject("Canvas");
        c.addComponent<qb::Canvas>();
        engine.createObject("EventSystem", &c.transform()).addComponent<qb::EventSystem>();
        return c;
    }
    // Down and Up go into separate frames. With release false the pointer stays down, and the test
    // queues the Up itself.
    void press(qb::Vec2 screen, bool release = true) {
        engine.input().queue({qb::InputEvent::Kind::Down, screen});
        engine.frame(1.0 / 60);
        if (!release) return;
        engine.input().queue({qb::InputEvent::Kind::Up, screen});
        engine.frame(1.0 / 60);
    }

    // Members are built in this order and take references to earlier ones, so log stays first and
    // frame last.
    qb::Log log;
    qb::Trace trace;
    qb::MemoryPrefs prefs;
    qb::SdlRenderDevice device;
    qb::SdlTextRenderer text;
    qb::Engine engine;
    qb::Graphics graphics;
    qb::FrameRenderer frame;
    qb::Camera* camera = nullptr;
};
