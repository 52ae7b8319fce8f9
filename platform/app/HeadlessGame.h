// HeadlessGame: the game's engine with its services but no window or drawing, for tests and
// benchmarks.
#pragma once

#include <memory>

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Haptics.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/NullRenderDevice.h"

namespace qb {

// Sounds run on the dummy audio driver; nothing is drawn, but sprite sizes are the real ones.
class HeadlessGame {
  public:
    HeadlessGame(Prefs& prefs, Log& log, Trace& trace, Vec2 screen = {1080, 1920},
                 const std::string& assetsRoot = "");

    Engine& engine() { return *engine_; }
    BuildSettings& settings() { return settings_; }
    // Haptics default to none; tests put a recorder here.
    void setHaptics(Haptics* haptics) { engine_->setService<Haptics>(haptics); }

  private:
    BuildSettings settings_;
    std::unique_ptr<NullRenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace qb
