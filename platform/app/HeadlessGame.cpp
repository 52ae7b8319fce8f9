// HeadlessGame: assembly of the engine and its services from the source tree's assets.
#include "platform/app/HeadlessGame.h"

#include <cstdlib>

#ifndef QB_SOURCE_DIR
// Assembles a smaller set of services around an engine that draws to a null device, with no ads,
// analytics or text renderer. The constructor leaves out HTTP, which startHttp() adds later from
// the settings held here. Each frame() then delivers finished requests before the engine steps, so
// the game sees their results in that same step.
#define QB_SOURCE_DIR "."
#endif

namespace qb {

HeadlessGame::HeadlessGame(Prefs& prefs, Log& log, Trace& trace, Vec2 screen,
                           const std::string& assetsRoot) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.assetsRoot = assetsRoot.empty() ? std::string(QB_SOURCE_DIR) + "/assets" : assetsRoot;
    config.scenes = {"scenes/boot.json", "scenes/main.json"};
    config.screenSize = screen;
    // The device gets the screen size cut to whole pixels, while the engine keeps the values as
    // given.
    device_ = std::make_unique<NullRenderDevice>(
        log, PixelSize{static_cast<int>(screen.x), static_cast<int>(screen.y)});
    audio_ = std::make_unique<AudioDevice>(log, trace);
    engine_ = std::make_unique<Engine>(config, prefs, log, trace);
    graphics_ = std::make_unique<Graphics>(*device_, nullptr, config.assetsRoot);
    engine_->setService<Graphics>(graphics_.get());
    engine_->setService<AudioDevice>(audio_.get());
    engine_->setService<BuildSettings>(&settings_);
    // The false makes open() trace an allowed address and report success without starting a
    // process.
    urls_ = std::make_unique<DesktopUrlOpener>(log, trace, false);
    clipboard_ = std::make_unique<SdlClipboard>(log, trace, false);
    notice_ = std::make_unique<Notice>(engine_->clock(), trace);
    java_ = std::make_unique<DesktopJavaBridge>(trace, *clipboard_, notice_.get());
    engine_->setService<UrlOpener>(urls_.get());
    engine_->setService<Notice>(notice_.get());
    engine_->setService<JavaBridge>(java_.get());
}

void HeadlessGame::startHttp(Log& log) {
    http_ = std::make_unique<CurlHttpClient>(
        CurlHttpClient::Config{settings_.httpLimits(), settings_.extraCaFile}, log);
    http_->setTrace(&engine_->trace());
    engine_->setService<HttpClient>(http_.get());
}

void HeadlessGame::frame(double dt) {
    if (http_) http_->deliverCompleted();
    engine_->frame(dt);
}

}  // namespace qb
