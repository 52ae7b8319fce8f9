// App: options, logs, stored settings, the engine and the loop.
#include "platform/app/App.h"

#include <filesystem>
#include <iostream>

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadContext.h"
#include "platform/core/ScriptRunner.h"
#include "platform/storage/SqlitePrefs.h"

#ifndef QB_SOURCE_DIR
#define QB_SOURCE_DIR "."
#endif

namespace qb {

namespace {

std::filesystem::path assetsRoot(const AppOptions& o) {
    if (!o.assetsPath.empty()) return o.assetsPath;
    const std::filesystem::path source = std::filesystem::path(QB_SOURCE_DIR) / "assets";
    return std::filesystem::exists(source) ? source : std::filesystem::path("assets");
}

}  // namespace

int App::run(int argc, const char* const* argv) {
    AppOptions options;
    BuildSettings settings;
    try {
        options = AppOptions::parse(argc, argv);
        if (options.help) {
            std::cout << AppOptions::usage();
            return 0;
        }
        settings = BuildSettings::load(options.settingsPath);
    } catch (const std::exception& e) {
        std::cerr << "qimbrel: " << e.what() << "\n" << AppOptions::usage();
        return 2;
    }

    Trace trace;
    trace.open(options.tracePath);
    Log log;
    log.addSecret(settings.accessCode);
    log.openFile(options.logPath);
    log.setTrace(&trace);

    SqlitePrefs prefs(options.prefsPath.empty() ? SqlitePrefs::defaultPath() : options.prefsPath,
                      log);
    if (options.level) prefs.setInt("Current Levels", *options.level);

    EngineConfig config;
    config.assetsRoot = assetsRoot(options);
    config.scenes = options.scenePath.empty()
                        ? std::vector<std::string>{"scenes/boot.json", "scenes/main.json"}
                        : std::vector<std::string>{options.scenePath};
    config.screenSize = options.screen;
    Engine engine(config, prefs, log, trace);
    engine.input().setTouchPlatform(options.touch);

    ScriptRunner script(engine);
    try {
        if (!options.scriptPath.empty()) script.loadFile(options.scriptPath);
    } catch (const ScriptError& e) {
        std::cerr << "qimbrel: " << e.what() << "\n";
        return 2;
    }

    engine.loadScene(0);
    try {
        while (!engine.quitRequested()) {
            const double dt = options.dt;
            if (!options.scriptPath.empty()) {
                if (script.finished(engine.clock().time(), engine.clock().realTime())) break;
                script.runDue(engine.clock().time() + dt * engine.clock().timeScale(),
                              ScriptRunner::Phase::BeforeFrame);
            }
            engine.frame(dt);
            if (!options.scriptPath.empty())
                script.runDue(engine.clock().time(), ScriptRunner::Phase::AfterFrame);
        }
    } catch (const ScriptError& e) {
        std::cerr << "qimbrel: script: " << e.what() << "\n";
        return 2;
    } catch (const SceneLoadError& e) {
        std::cerr << "qimbrel: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace qb
