// AppOptions: the command line of the qimbrel executable.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/Math.h"

namespace qb {

class OptionsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AppOptions {
    bool headless = false;
    bool draw = false;  // headless frames are drawn too, so their times are the player's
    bool help = false;
    double dt = 1.0 / 60.0;   // headless fixed frame step
    Vec2 screen{1080, 1920};  // headless output; the window opens at 540 x 960
    bool screenGiven = false;
    std::string prefsPath, settingsPath, logPath, scriptPath, tracePath, scenePath, assetsPath,
        adProfilePath;
    std::string recordPath;  // where the session's input is written as a script
    bool touch = false;
    std::optional<int> level;

    static AppOptions parse(int argc, const char* const* argv);  // throws OptionsError
    static const char* usage();
};

}  // namespace qb
