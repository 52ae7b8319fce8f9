// GameFixture: the real game (boot and main scenes from assets/) on in-memory settings, stepped in
// game time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/app/GameServices.h"
#include "platform/core/Camera.h"
#include "platform/core/CircleCollider2D.h"
#include "platform/core/Haptics.h"
#include "platform/render/Canvas.h"
#include "platform/storage/MemoryPrefs.h"
#include "shell/GameManager.h"

// Records pulses instead of vibrating.
class RecordingHaptics : public qb::Haptics {
  public:
    explicit RecordingHaptics(qb::Trace& trace) : trace_(trace) {}
    void pulse(qb::HapticPattern pattern) override {
        trace_.event("haptic", {{"pattern", static_cast<int>(pattern)}});
    }

  private:
    qb::Trace& trace_;
};

class GameFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 60.0;

    // Builds the headless game for a screen size, on the game's assets or another assets folder;
    // call once per test before boot().
    void make(qb::Vec2 screen = {1080, 1920}, const std::string& assetsRoot = "") {
        qb::GameSetup setup;
        setup.screen = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
        setup.assetsRoot = assetsRoot;
        make(setup);
    }
    // Builds the game as set up, on the fixture's settings store with the recording haptics.
    void make(qb::GameSetup setup, const qb::BuildSettings& settings = {}) {
        // A game in a fresh process starts with the level screen's static flag clear.
        GameManager::TxtClearBool = false;
        log.setQuiet(true);
        trace.setRecording(true);
        setup.prefs = &prefs;
        setup.haptics = &haptics;
        game = std::make_unique<qb::GameServices>(setup, settings, log, trace);
        engine = &game->engine();
    }
    // The build settings the game reads (set them after make(), before boot()).
    qb::BuildSettings& settings() { return game->settings(); }
    void destroyGame() {
        game.reset();
        engine = nullptr;
    }

    void frame() { game->frame(kDt); }
    double now() const { return engine->clock().time(); }
    void runFor(double seconds) {
        const double end = now() + seconds;
        while (now() < end - 1e-9) frame();
    }
    // Steps frames until the condition holds; false after maxSeconds.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds = 30) {
        const double end = now() + maxSeconds;
        while (!condition()) {
            if (now() > end) return false;
            frame();
        }
        return true;
    }
    // Boots into the main scene with the level built (the splash takes 5 s).
    void boot() {
        if (!engine) make();
        engine->loadScene(0);
        ASSERT_TRUE(runUntil([&] { return engine->sceneIndex() == 1; }, 10));
        frame();  // the main scene's first frame builds the level
    }

    qb::GameObject* find(const std::string& path) const { return engine->find(path); }
    bool shown(const std::string& path) const {
        const qb::GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }

    void pointer(qb::InputEvent::Kind kind, qb::Vec2 screen) {
        engine->input().queue({kind, screen});
        frame();
    }
    qb::Vec2 screenOf(qb::Vec3 world) const {
        return engine->mainCamera()->worldToScreenPoint(world);
    }
    // The hint button sits over its anchor, or just under the title plate where the anchor would
    // bring it over the caption and question.
    void expectHintButtonOver(qb::Vec3 anchorWorld) const {
        const qb::Vec2 anchor = screenOf(anchorWorld);
        qb::GameObject& button = GameManager::manager->HintBtn->gameObject();
        const qb::Vec2 centre = *qb::Canvas::screenCentre(button);
        const qb::Canvas& canvas = *GameManager::manager->MainCanvas;
        const qb::Rect plate = canvas.placement(*GameManager::manager->TitlePlate).rect;
        const qb::Rect rect = canvas.placement(button).rect;
        // Canvas units run up from the bottom; screen pixels down from the top.
        const float belowPlate =
            (canvas.size().y - plate.y + 16 + rect.h / 2) * canvas.scaleFactor();
        const qb::Vec2 screen = engine->screenSize();
        EXPECT_NEAR(centre.x, anchor.x, 0.5) << screen.x << "x" << screen.y;
        EXPECT_NEAR(centre.y, std::max(anchor.y, belowPlate), 0.5) << screen.x << "x" << screen.y;
    }
    void press(qb::Vec3 world) { pointer(qb::InputEvent::Kind::Down, screenOf(world)); }
    void moveTo(qb::Vec3 world) { pointer(qb::InputEvent::Kind::Move, screenOf(world)); }
    void release() { pointer(qb::InputEvent::Kind::Up, engine->input().position()); }
    // Presses and releases a UI button where the player would; fails the test if it is not shown.
    void click(const std::string& path) {
        qb::GameObject* o = find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not shown";
        const auto centre = qb::Canvas::screenCentre(*o);
        ASSERT_TRUE(centre.has_value());
        pointer(qb::InputEvent::Kind::Down, *centre);
        pointer(qb::InputEvent::Kind::Up, *centre);
    }
    void back() {
        engine->input().queue({qb::InputEvent::Kind::Back});
        frame();
    }

    // Trace events of one type, optionally with a field equal to a value.
    std::vector<nlohmann::json> events(const std::string& type) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : trace.recorded())
            if (e["event"] == type) out.push_back(e);
        return out;
    }
    double firstTime(const std::string& type, const std::string& key,
                     const nlohmann::json& value) const {
        for (const auto& e : trace.recorded())
            if (e["event"] == type && e.contains(key) && e[key] == value)
                return e["t"].get<double>();
        return -1;
    }

    qb::MemoryPrefs prefs;
    qb::Log log;
    qb::Trace trace;
    RecordingHaptics haptics{trace};
    std::unique_ptr<qb::GameServices> game;
    qb::Engine* engine = nullptr;
};
