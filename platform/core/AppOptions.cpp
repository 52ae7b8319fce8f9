// AppOptions: parsing and usage text.
#include "platform/core/AppOptions.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/StoredLevel.h"

namespace qb {

// Turns the command line into an AppOptions value in one pass from left to right, starting from
// the defaults in the struct. Any unknown option, missing value or value that fails its check
// throws OptionsError, so the caller gets either a complete result or none. When an option is
// repeated, the later value wins.
const char* AppOptions::usage() {
    return "usage: qimbrel [options]\n"
           "  --headless        run without a window, drawing offscreen\n"
           "  --draw            headless: draw every frame as the window does\n"
           "  --dt S            fixed frame step in seconds, headless or recording (default 1/60)\n"
           "  --screen WxH      screen size in pixels (headless default 1080x1920)\n"
           "  --prefs PATH      stored settings file (default under $XDG_DATA_HOME/qimbrel)\n"
           "  --settings PATH   build settings file (servers, access code, store host)\n"
           "  --log PATH        also write the log to this file\n"
           "  --trace PATH      write one JSON line per event to this file\n"
           "  --script PATH     timed input (JSON); the run ends at its \"until\"\n"
           "  --record PATH     write the session's input as a script that replays it; the\n"
           "                    window then steps --dt of game time a frame\n"
           "  --touch           behave as the touch platform\n"
           "  --level N         start at stored level N (playtesting)\n"
           "  --scene FILE      run this scene file (under assets/) instead of the game\n"
           "  --assets DIR      asset folder (default: the source tree's assets/)\n"
           "  --ad-profile FILE how the stand-in ad networks behave (JSON)\n"
           "  --help            this text\n";
}

// Asking for help only sets a flag and parsing goes on, so a bad option after --help still throws.
AppOptions AppOptions::parse(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value, and the loop's own step then passes it. The next argument is
        // taken whatever it looks like: "--log --touch" logs to a file named "--touch" and leaves
        // touch off.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw OptionsError(arg + " needs a value");
            return argv[++i];
        };
        auto number = [&](const std::string& text) {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // The whole text must be consumed: "12px" stops at "p" and is refused. strtod also
            // accepts "inf" and "nan", so callers still have to check the range.
            if (text.empty() || *end) throw OptionsError(arg + ": not a number: " + text);
            return v;
        };
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--draw")
            o.draw = true;
        else if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--touch")
            o.touch = true;
        else if (arg == "--dt") {
            o.dt = number(value());
            // Written as a negation so that NaN, which fails every ordered comparison, is refused
            // too.
            if (!(o.dt > 0 && o.dt <= 1)) throw OptionsError("--dt must be in (0, 1]");
        } else if (arg == "--screen") {
            const std::string s = value();
            // Splits at the first "x": "1080x1920" gives 1080 and 1920, while a second "x" stays
            // in the height and makes number() throw.
            const size_t x = s.find('x');
            if (x == std::string::npos) throw OptionsError("--screen expects WxH");
            o.screen = {static_cast<float>(number(s.substr(0, x))),
                        static_cast<float>(number(s.substr(x + 1)))};
            if (o.screen.x < 16 || o.screen.y < 16 || o.screen.x > 8192 || o.screen.y > 8192)
                throw OptionsError("--screen sizes must be 16 to 8192 pixels");
            // Tells a size that was asked for from the default, even when the two are equal.
            o.screenGiven = true;
        } else if (arg == "--level") {
            const std::string text = value();
            const double n = number(text);
            const std::string range = "from 1 to " + std::to_string(kMaxStoredLevel);
            // Tested on the double, before the conversion to int, which is undefined for a value
            // int cannot hold.
            if (n > kMaxStoredLevel)
                throw OptionsError("--level " + text + " is too large: the levels go " + range);
            // The negated test catches NaN as well as values below 1; 2.5 fails because its floor
            // is 2.
            if (!(n >= 1) || n != std::floor(n))
                throw OptionsError("--level must be a whole number " + range + ": " + text);
            o.level = static_cast<int>(n);
        } else if (arg == "--prefs")
            o.prefsPath = value();
        else if (arg == "--settings")
            o.settingsPath = value();
        else if (arg == "--log")
            o.logPath = value();
        else if (arg == "--trace")
            o.tracePath = value();
        else if (arg == "--script")
            o.scriptPath = value();
        else if (arg == "--record")
            o.recordPath = value();
        else if (arg == "--scene")
            o.scenePath = value();
        else if (arg == "--assets")
            o.assetsPath = value();
        else if (arg == "--ad-profile")
            o.adProfilePath = value();
        else
            throw OptionsError("unknown option " + arg);
    }
    return o;
}

}  // namespace qb
