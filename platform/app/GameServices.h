// GameServices: the engine and every platform service the game reaches through it, assembled in
// one place for the executable, the headless game, the tests and the benchmarks.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdProfile.h"
#include "platform/ads/AppState.h"
#include "platform/ads/SdkEventQueue.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/device/RenderDevice.h"

namespace qb {

class AdScreen;
class DesktopAnalytics;
class StandInAds;
namespace admob {
class StandInAdmob;
}
namespace facebook {
class StandInFacebook;
}
namespace unity {
class StandInUnity;
}
class DesktopHaptics;
class DesktopJavaBridge;
class DesktopUrlOpener;
class CurlHttpClient;
class FrameRenderer;
class Graphics;
class Haptics;
class Notice;
class SdlAudioDevice;
class SdlClipboard;
class SdlEvents;
class SdlRenderDevice;
class SdlTextRenderer;

// What differs between the places that run the game. The defaults are the headless game.
struct GameSetup {
    enum class Display {
        Window,     // SDL in a window (offscreen, after one log line, without a display)
        Offscreen,  // SDL drawing into memory: screenshots, drawing benchmarks
        Null,       // nothing drawn, no text; sprite sizes are the real ones
    };
    Display display = Display::Null;
    PixelSize screen{1080, 1920};      // the output, or the window's opening size
    std::filesystem::path assetsRoot;  // empty: the source tree's assets/, else ./assets
    std::vector<std::string> scenes{"scenes/boot.json", "scenes/main.json"};
    // The stored settings: a store the caller keeps (tests restart games on one); else the SQLite
    // file at prefsFile; with neither they live in memory for this game.
    Prefs* prefs = nullptr;
    std::string prefsFile;
    bool touch = false;          // the game reads touches where it reads the mouse on the desktop
    bool http = false;           // false: no HTTP client, the game starts offline
    bool silent = true;          // sound runs on SDL's dummy driver, whatever the machine has
    Haptics* haptics = nullptr;  // a test's recorder; null: the desktop's trace event and shake
    AdProfile adProfile;         // how the stand-in ad networks behave
};

class GameServices {
  public:
    // settings are the game's copy; the log and the trace must outlive this.
    GameServices(const GameSetup& setup, BuildSettings settings, Log& log, Trace& trace);
    // The game goes first: its components reach the services until they are destroyed.
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    Engine& engine() { return *engine_; }
    Prefs& prefs() { return *prefs_; }
    // The game reads them when it uses them: a test may change them before loading a scene. The
    // HTTP limits and the extra CA are taken when the client is made.
    BuildSettings& settings() { return settings_; }
    RenderDevice& device() { return *device_; }
    FrameRenderer& frameRenderer() { return *frame_; }
    DesktopAnalytics& analytics() { return *analytics_; }
    // The ad networks' stand-in (its full-screen ad and banners) and the app-state notifier.
    StandInAds& standInAds() { return *standInAds_; }
    AppStateNotifier& appState() { return appState_; }
    // Draws the stand-in ads; null when nothing is drawn.
    AdScreen* adScreen() { return adScreen_.get(); }
    // The window's input; null without a window.
    SdlEvents* windowEvents() { return events_.get(); }
    // The window's frame rate: the display's refresh rate, at most the game's target frame rate
    // (60 when the display does not say).
    int windowFrameRate() const;

    // One frame: the finished HTTP requests and the ad SDKs' events are handed to the game, then
    // the engine steps.
    void frame(double dt);
    // Draws the frame, shaken by the desktop haptics, and shows it.
    void present();
    // Returns once the pictures and sounds prepared on threads of their own are ready, or at the
    // deadline: a benchmark drawing frames back to back gives them the time between frames that
    // the window's pacing gives them, and no more.
    void waitForPrepared(std::chrono::steady_clock::time_point deadline) const;

  private:
    BuildSettings settings_;
    std::unique_ptr<Prefs> ownPrefs_;
    Prefs* prefs_;
    // Declared before the engine, so transfers and checks are stopped only after the game is gone.
    std::unique_ptr<CurlHttpClient> http_;
    std::unique_ptr<DesktopAnalytics> analytics_;
    // The ad network SDKs' desktop stand-ins; their events wait in the queue for the frame.
    SdkEventQueue adEvents_;
    AppStateNotifier appState_{adEvents_};
    std::unique_ptr<StandInAds> standInAds_;
    std::unique_ptr<admob::StandInAdmob> admob_;
    std::unique_ptr<facebook::StandInFacebook> facebook_;
    std::unique_ptr<unity::StandInUnity> unity_;
    std::unique_ptr<AdScreen> adScreen_;
    std::unique_ptr<RenderDevice> device_;
    SdlRenderDevice* sdlDevice_ = nullptr;  // device_ when it is SDL's
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<DesktopUrlOpener> urls_;
    std::unique_ptr<SdlClipboard> clipboard_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<DesktopHaptics> desktopHaptics_;  // none when the setup brings haptics
    std::unique_ptr<Notice> notice_;
    std::unique_ptr<DesktopJavaBridge> java_;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<SdlEvents> events_;
};

}  // namespace qb
