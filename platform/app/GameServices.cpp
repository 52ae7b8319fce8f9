// GameServices: each service made once, in the order the executable has always made them, and
// registered with the engine.
#include "platform/app/GameServices.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/ads/StandInAdmob.h"
#include "platform/ads/StandInAds.h"
#include "platform/ads/StandInFacebook.h"
#include "platform/ads/StandInUnity.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/app/DesktopJavaBridge.h"
#include "platform/app/DesktopUrlOpener.h"
#include "platform/device/NullRenderDevice.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/render/AdScreen.h"
#include "platform/render/DesktopHaptics.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Notice.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/storage/SqlitePrefs.h"

#ifndef QB_SOURCE_DIR
// Builds the services one after another, since later ones take pointers or references to earlier
// ones, then registers them with the engine. A caller then repeats frame() and present(): the
// first delivers finished HTTP results and ad events before the engine steps, the second draws the
// outcome. The setup's display choice decides which device is made, and with it whether there are
// a text renderer, window input and an ad screen.
#define QB_SOURCE_DIR "."
#endif
#ifndef QB_PICTURES_DIR
#define QB_PICTURES_DIR "pictures"
#endif

namespace qb {

namespace {

std::filesystem::path assetsRoot(const GameSetup& setup) {
    if (!setup.assetsRoot.empty()) return setup.assetsRoot;
    const std::filesystem::path source = std::filesystem::path(QB_SOURCE_DIR) / "assets";
    return std::filesystem::exists(source) ? source : std::filesystem::path("assets");
}

}  // namespace

GameServices::GameServices(const GameSetup& setup, BuildSettings settings, Log& log, Trace& trace)
    : settings_(std::move(settings)) {
    using Display = GameSetup::Display;
    // Pictures of a megabyte and more are mapped from the system and given back when freed: left
    // to glibc's moving threshold they stay in the heap, and memory grows level after level.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The last argument, 0, keeps a value already in the environment, so a driver chosen outside
    // wins. This has to come before the audio device is made below.
    if (setup.silent) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (setup.http) {
        http_ = std::make_unique<CurlHttpClient>(
            CurlHttpClient::Config{settings_.httpLimits(), settings_.extraCaFile}, log);
        http_->setTrace(&trace);
    }
    analytics_ = std::make_unique<DesktopAnalytics>(
        DesktopAnalytics::Profile{settings_.analyticsDelay, settings_.analyticsStatus,
                                  settings_.analyticsNeverFinishes},
        &trace);

    // prefs_ is the pointer the rest of the class uses; ownPrefs_ is filled only for a store made
    // here, so a caller's store is never deleted with this object.
    if (setup.prefs)
        prefs_ = setup.prefs;
    else if (!setup.prefsFile.empty())
        prefs_ = (ownPrefs_ = std::make_unique<SqlitePrefs>(setup.prefsFile, log)).get();
    else
        prefs_ = (ownPrefs_ = std::make_unique<MemoryPrefs>()).get();

    if (setup.display == Display::Null) {
        device_ = std::make_unique<NullRenderDevice>(log, setup.screen);
    } else {
        auto sdl = std::make_unique<SdlRenderDevice>(log,
                                                     setup.display == Display::Window
                                                         ? SdlRenderDevice::Mode::Window
                                                         : SdlRenderDevice::Mode::Offscreen,
                                                     setup.screen);
        // Taken before the move below empties sdl; it keeps SDL's own calls reachable while
        // device_ owns the object.
        sdlDevice_ = sdl.get();
        device_ = std::move(sdl);
        text_ = std::make_unique<SdlTextRenderer>(*device_, log);
    }
    // Asks the device and not the setup: a Window setup that found no display has no window, and
    // so gets no input events.
    const bool window = sdlDevice_ && sdlDevice_->hasWindow();
    // Before the mixer's thread starts: SDL's subsystems are not started from two threads at once.
    if (window) events_ = std::make_unique<SdlEvents>(*sdlDevice_);
    audio_ = std::make_unique<SdlAudioDevice>(log, trace);
    audio_->holdPreloads();  // until the first frame is drawn

    // A window's player closes full-screen ads; headless, a viewer does after a while.
    standInAds_ = std::make_unique<StandInAds>(
        setup.adProfile, adEvents_,
        setup.display == Display::Window ? StandInAds::Viewer::Player : StandInAds::Viewer::Timed,
        &trace);
    admob_ = std::make_unique<admob::StandInAdmob>(*standInAds_, appState_);
    facebook_ = std::make_unique<facebook::StandInFacebook>(*standInAds_);
    unity_ = std::make_unique<unity::StandInUnity>(*standInAds_);

    EngineConfig config;
    config.assetsRoot = assetsRoot(setup);
    config.scenes = setup.scenes;
    const PixelSize output = device_->outputSize();
    config.screenSize = {static_cast<float>(output.width), static_cast<float>(output.height)};
    graphics_ = std::make_unique<Graphics>(*device_, text_.get(), config.assetsRoot);
    graphics_->setPrerendered(QB_PICTURES_DIR);
    // Links open and the clipboard is the system's only in a window; otherwise both are traced.
    clipboard_ = std::make_unique<SdlClipboard>(log, trace, window);
    engine_ = std::make_unique<Engine>(config, *prefs_, log, trace);
    engine_->input().setTouchPlatform(setup.touch);
    if (!setup.haptics) desktopHaptics_ = std::make_unique<DesktopHaptics>(engine_->clock(), trace);
    notice_ = std::make_unique<Notice>(engine_->clock(), trace);
    java_ = std::make_unique<DesktopJavaBridge>(trace, *clipboard_, notice_.get());
    // Without xdg-open, a link goes to the clipboard and shows in a notice.
    urls_ = std::make_unique<DesktopUrlOpener>(log, trace, setup.display == Display::Window,
                                               clipboard_.get(), notice_.get());

    // The engine receives raw pointers while the members here keep ownership, so a service has to
    // stay alive for as long as the game may reach it.
    engine_->setService<Graphics>(graphics_.get());
    engine_->setService<AudioDevice>(audio_.get());
    engine_->setService<BuildSettings>(&settings_);
    if (http_) engine_->setService<HttpClient>(http_.get());
    engine_->setService<Analytics>(analytics_.get());
    engine_->setService<admob::AdmobSdk>(admob_.get());
    engine_->setService<facebook::FacebookSdk>(facebook_.get());
    engine_->setService<unity::UnitySdk>(unity_.get());
    engine_->setService<Haptics>(setup.haptics ? setup.haptics : desktopHaptics_.get());
    engine_->setService<UrlOpener>(urls_.get());
    engine_->setService<Notice>(notice_.get());
    engine_->setService<JavaBridge>(java_.get());

    if (setup.display != Display::Null) {
        TextTable texts;
        // A missing or broken table does not stop the game: texts stays empty, the reason is
        // logged and the ad screen is still made.
        try {
            texts = TextTable::load(config.assetsRoot / "texts" / "texts.tsv");
        } catch (const std::exception& e) {
            log.write(std::string("Test ads show their text keys: ") + e.what());
        }
        // The language is looked up through prefs_ whenever the screen asks, so it is not fixed at
        // construction; 0 is the default passed for an unset key.
        adScreen_ = std::make_unique<AdScreen>(*standInAds_, std::move(texts),
                                               [this] { return prefs_->getInt("LanguageInt", 0); });
        engine_->setService<AdScreen>(adScreen_.get());
    }
    frame_ = std::make_unique<FrameRenderer>(*engine_, *graphics_);
}

GameServices::~GameServices() {
    // Members are destroyed in reverse order of declaration, so without this the notice, the Java
    // bridge and the desktop haptics, declared after the engine, would be gone before it.
    engine_.reset();
}

int GameServices::windowFrameRate() const {
    const int refresh = sdlDevice_ ? sdlDevice_->refreshRate() : 0;
    // With a target of 60, a 144 Hz display gives 60 and a 50 Hz one gives 50; with a target of
    // 120 and an unknown refresh the result is 60. The outer max keeps it at 1 or more even for a
    // zero or negative target.
    return std::max(1, std::min(engine_->clock().targetFrameRate(), refresh > 0 ? refresh : 60));
}

void GameServices::frame(double dt) {
    if (http_) http_->deliverCompleted();
    standInAds_->frameBoundary(engine_->clock().realTime());
    // Comes after frameBoundary() so that events queued there reach the game before this step and
    // not a frame later.
    adEvents_.deliver();
    if (engine_->clock().frameCount() >= 1) audio_->releasePreloads();  // the first frame is out
    engine_->frame(dt);
}

void GameServices::waitForPrepared(std::chrono::steady_clock::time_point deadline) const {
    // Both waits share one point in time, not a duration each, so the sounds get only what the
    // pictures left over.
    graphics_->waitForPrepared(deadline);
    audio_->waitForPreloads(deadline);
}

void GameServices::present() {
    // Set before render() so that the offset applies to the frame about to be drawn; when the
    // setup brings its own haptics, no shift is set.
    if (desktopHaptics_) frame_->setShift(desktopHaptics_->shakeOffset());
    frame_->render();
    device_->present();
}

}  // namespace qb
