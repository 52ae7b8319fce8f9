// App: sets the game up from the command line and runs the frame loop (headless or windowed).
#pragma once

#include "platform/app/GameServices.h"
#include "platform/core/AppOptions.h"

namespace qb {

class FrameRenderer;
class ScriptRunner;

class App {
  public:
    // Returns the process exit code: 0 on a normal end, 1 for a scene that cannot be built, 2 for
    // a refused command line or script, and 128 + the signal's number for a headless run ended by
    // SIGTERM (143) or SIGINT (130).
    static int run(int argc, const char* const* argv);
    // What the options make of the game's services: a window, or offscreen with --headless.
    static GameSetup setup(const AppOptions& options);
    // Script events that need drawing and the UI: screenshots and button clicks.
    static void addMediaEvents(ScriptRunner& script, Engine& engine, FrameRenderer& frame,
                               RenderDevice& device);
    // Script events {"type": "background"} and {"type": "foreground"}: the app leaves and comes
    // back, as the window's focus says in a window.
    static void addAppStateEvents(ScriptRunner& script, AppStateNotifier& appState);
};

}  // namespace qb
