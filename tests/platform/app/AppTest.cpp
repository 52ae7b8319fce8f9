// App tests: the game binary run headless from the command line: a script ends the run at its
// time and dumps the state; a refused command line, script or ad profile exits with 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

using nlohmann::json;

namespace {

int runApp(const std::string& args) {
    const std::string data = std::string(QB_SOURCE_DIR) + "/tests/platform/app/data";
    const std::string cmd = std::string(QB_QIMBREL) + " --headless --assets " + data +
                            " --scene app_scene.json --prefs " + QB_BINARY_DIR +
                            "/app_prefs.sqlite " + args + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = std::string(QB_BINARY_DIR) + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(AppTest, ScriptRunEndsAtUntilAndDumpsWhileMalformedInputExitsWithTwo) {
    const std::string dump = std::string(QB_BINARY_DIR) + "/app_dump.json";
    std::remove(dump.c_str());
    const std::string script = writeFile(
        "app_script.json", R"({"until": 1.0, "events": [{"t": 0.5, "type": "down", "world": [1, 2]},
            {"t": 0.6, "type": "up"}, {"t": 0.9, "type": "dump", "path": ")" +
                               dump + R"("}]})");
    EXPECT_EQ(runApp("--level 7 --script " + script), 0);
    std::ifstream in(dump);
    ASSERT_TRUE(in.good());
    const json d = json::parse(in);
    EXPECT_EQ(d["objects"]["Camera"]["components"][0]["orthographicSize"], 8.0);
    EXPECT_EQ(d["settings"]["Current Levels"], 7);

    EXPECT_EQ(
        runApp("--script " + writeFile("bad_script.json", "{\"until\": 1, \"events\": [{}]}")), 2);
    EXPECT_EQ(runApp("--script " + writeFile("broken_script.json", "{")), 2);
    EXPECT_EQ(runApp("--frobnicate"), 2);
    // The app leaving and coming back is a script event; the stand-in ads' profile an option.
    const std::string away =
        writeFile("away_script.json", R"({"until": 0.5, "events": [{"t": 0.1, "type": "background"},
            {"t": 0.2, "type": "foreground"}]})");
    EXPECT_EQ(runApp("--ad-profile " + std::string(QB_SOURCE_DIR) +
                     "/tools/ad-profiles/fill-all.json --script " + away),
              0);
    EXPECT_EQ(
        runApp("--ad-profile " + writeFile("bad_profile.json", R"({"default": {"latency": -1}})")),
        2);
    EXPECT_EQ(runApp("--screen 10"), 2);
}
