// HeadlessGame: the game's engine with its services but no window or drawing, for tests and
// benchmarks.
#pragma once

#include <memory>

#include "platform/app/DesktopJavaBridge.h"
#include "platform/app/DesktopUrlOpener.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Haptics.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/render/Graphics.h"
#include "platform/render/Notice.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/NullRenderDevice.h"
#include "platform/sdl/SdlClipboard.h"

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
    // Sends the game's HTTP requests through curl under the build settings as they are now (set
    // them first). Without it the game has no HTTP client and starts offline.
    void startHttp(Log& log);
    // One frame: the finished HTTP requests are handed to the game, then the engine steps.
    void frame(double dt);

  private:
    BuildSettings settings_;
    std::unique_ptr<NullRenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<CurlHttpClient> http_;  // outlives the engine, whose requests it may hold
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Graphics> graphics_;
    // Links, the clipboard and the share sheet only go to the trace.
    std::unique_ptr<DesktopUrlOpener> urls_;
    std::unique_ptr<SdlClipboard> clipboard_;
    std::unique_ptr<Notice> notice_;
    std::unique_ptr<DesktopJavaBridge> java_;
};

}  // namespace qb
