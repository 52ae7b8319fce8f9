// App: options, logs, the game's services as the command line sets them up, and the frame loop.
#include "platform/app/App.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/ads/StandInAds.h"
#include "platform/app/GameServices.h"
#include "platform/base/JsonText.h"
#include "platform/core/InputRecorder.h"
#include "platform/core/LoadContext.h"
#include "platform/core/ScriptRunner.h"
#include "platform/core/StateDump.h"
#include "platform/render/AdScreen.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/storage/SqlitePrefs.h"

namespace qb {

namespace {

// Runs the game from the command line to the exit code. After the options, settings, services and
// script are ready, a loop takes each frame through the stop checks, window events, script events
// due before the frame, the frame itself, recording, script events due after it, and drawing.
// Window and script presses enter through the same input queue ahead of the frame. A signal only
// leaves its number in this variable, which the loop polls.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStopSignal(int signal) {
    // Little more than a write to a volatile sig_atomic_t is allowed in a signal handler, so
    // logging and saving are left to the loop.
    stopSignal = signal;
}

// Headless, SIGTERM and SIGINT end the run after the frame under way. (SDL's own handlers turn
// them into a quit request that only a window's event loop reads.)
void stopOnSignals() {
    struct sigaction action = {};
    action.sa_handler = noteStopSignal;
    // The empty mask means no further signals are blocked while the handler runs.
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// Writes the recorded script and, beside it, the state it should replay to.
void saveRecording(const InputRecorder& recorder, const std::string& path, Engine& engine) {
    // Recording to "run.json" gives "run.json.session.json" for this session's state and
    // "run.json.replay.json" for the replay's, so the two can be compared.
    const std::string sessionDump = path + ".session.json", replayDump = path + ".replay.json";
    std::ofstream(sessionDump) << jsonText(StateDump::capture(engine), 2) << '\n';
    std::ofstream out(path);
    // The script is given the current game time, the same moment at which the state above was
    // captured.
    out << jsonText(recorder.script(engine.clock().time(), replayDump), 2) << '\n';
    // The stream is tested after the write, so a path that could not be opened gets the failure
    // message instead of the success one.
    engine.log().write(out ? "Recorded " + std::to_string(recorder.size()) + " input events to " +
                                 path + "; its replay dumps to " + replayDump +
                                 ", to compare with " + sessionDump
                           : "Cannot write the recording " + path);
}

// While a test ad covers the game, presses go to it: its close button, or nothing.
bool takenByAd(const WindowEvent& e, GameServices& services) {
    using Kind = WindowEvent::Kind;
    if (!services.standInAds().screen()) return false;
    switch (e.kind) {
        case Kind::PointerDown:
        case Kind::FingerDown:
            // Only a press can close the ad. A press elsewhere is still consumed, so it cannot
            // reach a button underneath.
            if (services.adScreen() &&
                services.adScreen()->hitsClose(services.engine().screenSize(), e.position))
                services.standInAds().closeScreen();
            return true;
        case Kind::PointerUp:
        case Kind::FingerUp:
        case Kind::PointerMove:
        case Kind::FingerMove:
        case Kind::Back:
            return true;
        // Resizing, focus changes and quitting are not presses and take effect even under an ad.
        default:
            return false;
    }
}

// Turns what the window reports into engine calls. Mouse and finger events become the same Down,
// Move and Up, so the game does not tell them apart, and events an ad has taken are dropped before
// the switch.
void queueWindowEvents(SdlEvents& events, GameServices& services) {
    Engine& engine = services.engine();
    for (const WindowEvent& e : events.poll()) {
        if (takenByAd(e, services)) continue;
        switch (e.kind) {
            case WindowEvent::Kind::PointerDown:
            case WindowEvent::Kind::FingerDown:
                engine.input().queue({InputEvent::Kind::Down, e.position});
                break;
            case WindowEvent::Kind::PointerMove:
            case WindowEvent::Kind::FingerMove:
                engine.input().queue({InputEvent::Kind::Move, e.position});
                break;
            case WindowEvent::Kind::PointerUp:
            case WindowEvent::Kind::FingerUp:
                engine.input().queue({InputEvent::Kind::Up, e.position});
                break;
            case WindowEvent::Kind::Back:
                engine.input().queue({InputEvent::Kind::Back});
                break;
            case WindowEvent::Kind::Resized:
                engine.setScreenSize(
                    {static_cast<float>(e.size.width), static_cast<float>(e.size.height)});
                break;
            case WindowEvent::Kind::Shown:
                // Window tests wait for this line instead of guessing how long a start takes.
                engine.trace().event("window-shown",
                                     {{"width", e.size.width}, {"height", e.size.height}});
                break;
            case WindowEvent::Kind::Background:
                services.appState().report(AppState::Background);
                break;
            case WindowEvent::Kind::Foreground:
                services.appState().report(AppState::Foreground);
                break;
            case WindowEvent::Kind::Quit:
                engine.quit();
                break;
        }
    }
}

}  // namespace

void App::addMediaEvents(ScriptRunner& script, Engine& engine, FrameRenderer& frame,
                         RenderDevice& device) {
    // The screenshot action reads the path as a string without testing it again, so it relies on
    // this check.
    auto requirePath = [](const nlohmann::json& e) {
        if (!e.contains("path") || !e["path"].is_string())
            throw ScriptError("needs a string \"path\"");
    };
    script.addType("screenshot", ScriptRunner::Phase::AfterFrame, requirePath,
                   [&](const nlohmann::json& e) {
                       // Rendering here makes the picture show the frame just run, also in a
                       // headless run that does not draw its frames.
                       frame.render();
                       if (!device.savePng(e["path"].get<std::string>()))
                           throw ScriptError("cannot write " + e["path"].get<std::string>());
                   });
    auto requireObject = [](const nlohmann::json& e) {
        if (!e.contains("object") || !e["object"].is_string())
            throw ScriptError("needs a string \"object\"");
    };
    script.addType("click", ScriptRunner::Phase::BeforeFrame, requireObject,
                   [&](const nlohmann::json& e) {
                       // The click is sent as input at the button's centre rather than to the
                       // Button itself, so it takes the route of a real press. Each condition that
                       // would make it miss, such as a hidden button or one without a canvas, is
                       // raised as a script error instead of passing unnoticed.
                       const std::string path = e["object"];
                       GameObject* o = engine.find(path);
                       if (!o || !o->getComponent<Button>())
                           throw ScriptError("no button at " + path);
                       if (!o->activeInHierarchy())
                           throw ScriptError("the button at " + path + " is hidden");
                       const std::optional<Vec2> centre = Canvas::screenCentre(*o);
                       if (!centre) throw ScriptError("the button at " + path + " is on no canvas");
                       // Down and Up are queued together, so press and release both precede the
                       // coming frame.
                       engine.input().queue({InputEvent::Kind::Down, *centre});
                       engine.input().queue({InputEvent::Kind::Up, *centre});
                   });
}

void App::addAppStateEvents(ScriptRunner& script, AppStateNotifier& appState) {
    // Each action copies its state, because the loop variable is gone by the time the event runs.
    // The notifier is held by reference and must outlive the script runner.
    for (const auto& [type, state] : {std::pair{"background", AppState::Background},
                                      std::pair{"foreground", AppState::Foreground}})
        script.addType(
            type, ScriptRunner::Phase::BeforeFrame, [](const nlohmann::json&) {},
            [&appState, state = state](const nlohmann::json&) { appState.report(state); });
}

GameSetup App::setup(const AppOptions& options) {
    GameSetup setup;
    setup.display = options.headless ? GameSetup::Display::Offscreen : GameSetup::Display::Window;
    // A headless run takes the size from the options whether or not one was given; a window does
    // so only when it was, and otherwise opens at 540 by 960. The casts drop fractions.
    setup.screen =
        options.headless || options.screenGiven
            ? PixelSize{static_cast<int>(options.screen.x), static_cast<int>(options.screen.y)}
            : PixelSize{540, 960};
    setup.assetsRoot = options.assetsPath;
    // A scene path replaces the whole scene list; without one, the list GameSetup starts with is
    // kept.
    if (!options.scenePath.empty()) setup.scenes = {options.scenePath};
    setup.prefsFile = options.prefsPath.empty() ? SqlitePrefs::defaultPath() : options.prefsPath;
    setup.touch = options.touch;
    setup.http = true;  // with no configuration server the game still starts offline
    setup.silent = false;
    return setup;
}

int App::run(int argc, const char* const* argv) {
    AppOptions options;
    BuildSettings settings;
    AdProfile adProfile;
    try {
        options = AppOptions::parse(argc, argv);
        // Help is answered before the settings are read, so it works even when the settings file
        // is missing or broken.
        if (options.help) {
            std::cout << AppOptions::usage();
            return 0;
        }
        settings = BuildSettings::load(options.settingsPath);
        // A profile named on the command line wins over the one in the settings. If both are
        // empty, the default AdProfile stays.
        const std::string profile =
            options.adProfilePath.empty() ? settings.adProfile : options.adProfilePath;
        if (!profile.empty()) adProfile = AdProfile::load(profile);
    } catch (const std::exception& e) {
        std::cerr << "qimbrel: " << e.what() << "\n" << AppOptions::usage();
        return 2;
    }

    // The trace and log are declared before the services that refer to them. Locals are destroyed
    // in reverse order, so both still exist while the services shut down.
    Trace trace;
    trace.open(options.tracePath);
    Log log;
    // The access code is registered before the log gets a file or a trace to write to.
    log.addSecret(settings.accessCode);
    log.openFile(options.logPath);
    log.setTrace(&trace);

    GameSetup gameSetup = setup(options);
    gameSetup.adProfile = std::move(adProfile);
    GameServices services(gameSetup, settings, log, trace);
    // The level is stored before the first scene loads, so that scene can already read it.
    if (options.level) services.prefs().setInt("Current Levels", *options.level);
    Engine& engine = services.engine();

    ScriptRunner script(engine);
    // The extra event types are added before the script file is loaded, so the runner knows them
    // by then.
    addMediaEvents(script, engine, services.frameRenderer(), services.device());
    addAppStateEvents(script, services.appState());
    try {
        if (!options.scriptPath.empty()) script.loadFile(options.scriptPath);
    } catch (const ScriptError& e) {
        std::cerr << "qimbrel: " << e.what() << "\n";
        return 2;
    }

    // A null pointer here means there is no window. That one fact decides whether signals are
    // handled, frames are paced and events are polled.
    SdlEvents* events = services.windowEvents();
    const bool windowed = events != nullptr;
    if (!windowed) stopOnSignals();
    const bool recording = !options.recordPath.empty();
    InputRecorder recorder;
    int exitCode = 0;
    engine.loadScene(0);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    try {
        while (!engine.quitRequested()) {
            if (!options.scriptPath.empty() &&
                script.finished(engine.clock().time(), engine.clock().realTime()))
                break;
            // The number is copied once, so the exit code and the log line agree even if a second
            // signal arrives. Testing it at the top of the loop lets the frame under way finish.
            if (const int signal = stopSignal) {
                exitCode = 128 + signal;
                engine.log().write(std::string("Stopped by ") +
                                   (signal == SIGINT ? "SIGINT" : "SIGTERM") + " at " +
                                   std::to_string(engine.clock().time()) +
                                   " s of game time; progress is saved");
                break;
            }
            // Without a window the step stays at this fixed value and nothing sleeps, so a
            // headless run goes as fast as it can.
            double dt = options.dt;
            if (windowed) {
                queueWindowEvents(*events, services);
                // The window paces frames to the display, the game's target frame rate as the
                // ceiling, and steps real elapsed time.
                const auto frameTime =
                    std::chrono::duration<double>(1.0 / services.windowFrameRate());
                // At 60 frames a second the wait ends about 16.7 ms after the last frame's mark. A
                // moment already past returns at once, so a slow frame is not delayed further.
                std::this_thread::sleep_until(
                    last + std::chrono::duration_cast<Clock::duration>(frameTime));
                // The step is capped at 0.1 s: after a stall of 0.5 s the game moves on by 0.1 s
                // instead of making one large jump.
                const auto now = Clock::now();
                // A recording steps a fixed frame, so that its replay runs the same frames.
                if (!recording)
                    dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
                // This is kept up to date while recording too, since the wait above is measured
                // from it.
                last = now;
            }
            // Events are due by the time the clock should show after this frame. At 2.0 s, with a
            // step of 0.02 and a time scale of 0.5, that is 2.01 s.
            if (!options.scriptPath.empty())
                script.runDue(engine.clock().time() + dt * engine.clock().timeScale(),
                              ScriptRunner::Phase::BeforeFrame);
            services.frame(dt);
            // This follows the frame because it needs the input the frame applied, stamped with
            // the clock's time after the step.
            if (recording)
                recorder.record(engine.clock().time(), engine.input().appliedThisFrame());
            // The clock has advanced by now, so its own time is the limit and no step is added.
            if (!options.scriptPath.empty())
                script.runDue(engine.clock().time(), ScriptRunner::Phase::AfterFrame);
            if (windowed || options.draw) services.present();
        }
        // Reached on a quit, a finished script or a signal. An exception caught below returns
        // without writing a recording.
        if (recording) saveRecording(recorder, options.recordPath, engine);
    } catch (const ScriptError& e) {
        std::cerr << "qimbrel: script: " << e.what() << "\n";
        return 2;
    } catch (const SceneLoadError& e) {
        std::cerr << "qimbrel: " << e.what() << "\n";
        return 1;
    }
    return exitCode;
}

}  // namespace qb
