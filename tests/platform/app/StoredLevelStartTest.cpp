// Stored level start tests: the game binary starts and plays whatever its settings file holds as
// the stored level.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/StoredLevel.h"
#include "platform/storage/SqliteExec.h"
#include "platform/storage/SqlitePrefs.h"
#include "platform/storage/StorageTestDir.h"

namespace {}  // namespace

// Each case seeds a fresh settings file, overwrites its level with raw SQL, runs the headless game
// on one shared script and reads the dump that script writes. The dump must show scene 1, the
// expected caption and a single level template.
TEST(StoredLevelStart, AnyStoredValueStartsTheGameOnALevel) {
    struct Case {
        const char* stored;  // an SQL literal
        int caption;         // the level the screen shows
    };
    // 2147483647 is the largest 32-bit int and shows the maximum level; 99999999999 is past that
    // range and shows level 1.
    const Case cases[] = {
        {"0", 1},
        {"-7", 1},
        {"-2147483648", 1},
        {"'abc'", 1},
        {"2.5", 1},
        {"99999999999", 1},
        {"2147483647", qb::kMaxStoredLevel},
    };
    qb::StorageTestDir dir;
    const std::string script = dir.file("script.json"), dump = dir.file("dump.json");
    // The level screen's first frames come about 5.5 s after the start.
    std::ofstream(script) << R"({"until": 6.5, "events": [{"t": 6.4, "type": "dump", "path": ")"
                          << dump << R"("}]})";
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string prefs = dir.file("prefs" + std::to_string(++run) + ".sqlite");
        {
            qb::Log log;
            log.setQuiet(true);
            // This creates the row that the UPDATE below changes; without it the UPDATE would
            // match nothing. The temporary is destroyed at the end of the statement, before the
            // raw SQL runs.
            qb::SqlitePrefs(prefs, log).setInt("Current Levels", 1);
        }
        sqliteExec(prefs, std::string("UPDATE prefs SET value = ") + c.stored +
                              " WHERE key = 'Current Levels'");
        // All cases dump to the same path, so a file left by the previous case could pass for this
        // one's.
        std::remove(dump.c_str());
        const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + QB_QIMBREL +
                                " --headless --dt 0.05 --screen 270x480 --prefs " + prefs +
                                " --script " + script + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        std::ifstream in(dump);
        // With exceptions off, a missing or broken dump gives a discarded value, which the
        // is_object() check turns into a failure.
        const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(d.is_object()) << "no dump";
        EXPECT_EQ(d["scene"], 1);
        std::string caption;
        for (const auto& component : d["objects"]["Canvas/Txtlevel"]["components"])
            if (component["type"] == "Text") caption = component["text"];
        EXPECT_EQ(caption, "Level " + std::to_string(c.caption));
        int levels = 0;  // templates under the level container
        // Counts direct children only: the second search starts at index 15, just past the prefix,
        // so "LevelContainer/A" adds 1 and "LevelContainer/A/B" adds 0.
        for (const auto& [path, object] : d["objects"].items())
            levels += path.rfind("LevelContainer/", 0) == 0 &&
                      path.find('/', sizeof "LevelContainer/" - 1) == std::string::npos;
        EXPECT_EQ(levels, 1);
    }
}
