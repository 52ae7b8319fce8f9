// DrawnGame: the game's scenes drawn offscreen with text, for tests that look at what is drawn or
// where texts land.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/GameServices.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Prefs.h"

class DrawnGame {
  public:
    static inline const std::filesystem::path kAssets =
        std::filesystem::path(QB_SOURCE_DIR) / "assets";
    static constexpr double kDt = 1.0 / 60;

    DrawnGame(qb::PixelSize screen, std::vector<std::string> scenes)
        : services(setup(screen, std::move(scenes)), {}, quietLog(), trace),
          engine(services.engine()),
          prefs(services.prefs()),
          device(services.device()),
          renderer(services.frameRenderer()),
          graphics(*engine.service<qb::Graphics>()) {}

    void frame() { services.frame(kDt); }
    // Boot and main scenes: through the splash to the level screen with its level built.
    bool bootToLevel() {
        engine.loadScene(0);
        for (int i = 0; i < 60 * 10 && engine.sceneIndex() != 1; ++i) frame();
        frame();
        return engine.sceneIndex() == 1;
    }

    qb::Log log;
    qb::Trace trace;
    qb::GameServices services;
    qb::Engine& engine;
    qb::Prefs& prefs;
    qb::RenderDevice& device;
    qb::FrameRenderer& renderer;
    qb::Graphics& graphics;

  private:
    qb::Log& quietLog() {
        log.setQuiet(true);
        return log;
    }
    static qb::GameSetup setup(qb::PixelSize screen, std::vector<std::string> scenes) {
        qb::GameSetup s;
        s.display = qb::GameSetup::Display::Offscreen;
        s.screen = screen;
        s.assetsRoot = kAssets;
        s.scenes = std::move(scenes);
        return s;
    }
};
