// Headless run tests: the game binary stopped by a signal ends cleanly with progress kept, and a
// recorded session replays to the state the session ended in.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using nlohmann::json;

namespace {

std::string out(const std::string& name) {
    return std::string(QB_BINARY_DIR) + "/headless_" + name;
}

// The game headless on its own assets, its output and errors in `output`.
pid_t startGame(std::vector<std::string> args, const std::string& output) {
    args.insert(args.begin(), {QB_QIMBREL, "--headless"});
    const pid_t pid = fork();
    if (pid == 0) {
        freopen(output.c_str(), "w", stdout);
        dup2(fileno(stdout), STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// A hang guard far beyond any start or stop, never the measure of one.
constexpr auto kHangGuard = std::chrono::minutes(4);

// The exit code, or 128 + the signal that killed it; -1 for a game killed at the hang guard.
int exitOf(pid_t pid) {
    const auto guard = std::chrono::steady_clock::now() + kHangGuard;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > guard) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runGame(const std::vector<std::string>& args, const std::string& output) {
    return exitOf(startGame(args, output));
}

json readJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a script with the paths it dumps to removed first, so no earlier run's file passes.
std::string writeScript(const std::string& name, const json& script) {
    for (const json& e : script["events"])
        if (e.contains("path")) std::filesystem::remove(e["path"].get<std::string>());
    std::ofstream(out(name)) << script.dump();
    return out(name);
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(HeadlessRunTest, SigtermAndSigintEndTheRunWithOneLineAndProgressKept) {
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(name);
        const std::string prefs = out("signal.sqlite"), log = out("signal.log"),
                          running = out("signal_running.json");
        std::filesystem::remove(prefs);
        std::filesystem::remove(log);
        // The longest script there may be: only the signal ends this run in any time a test has.
        const std::string script = writeScript(
            "signal_script.json",
            {{"until", 86400}, {"events", {{{"t", 1.0}, {"type", "dump"}, {"path", running}}}}});
        const pid_t game =
            startGame({"--level", "3", "--prefs", prefs, "--log", log, "--script", script},
                      out("signal.out"));
        ASSERT_GT(game, 0);
        // The dump says the game runs.
        const auto guard = std::chrono::steady_clock::now() + kHangGuard;
        while (!readJson(running).is_object() && std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(game, signal);
        EXPECT_EQ(exitOf(game), 128 + signal);
        const std::string logged = readText(log);
        EXPECT_EQ(count(logged, std::string("Stopped by ") + name), 1u) << logged;
        EXPECT_EQ(count(logged, "progress is saved"), 1u) << logged;

        const std::string after = out("signal_after.json");
        const std::string check = writeScript(
            "signal_check.json",
            {{"until", 0.1}, {"events", {{{"t", 0}, {"type", "dump"}, {"path", after}}}}});
        ASSERT_EQ(runGame({"--prefs", prefs, "--script", check}, out("signal_check.out")), 0);
        EXPECT_EQ(readJson(after)["settings"]["Current Levels"], 3);
    }
}

TEST(HeadlessRunTest, ARecordedSessionReplaysToTheStateItEndedIn) {
    // Level 1 solved by a drag, then Next pressed: presses, moves, releases and a click.
    const std::string recording = out("recording.json");
    for (const std::string& file :
         {recording, recording + ".session.json", recording + ".replay.json"})
        std::filesystem::remove(file);
    const std::string script = writeScript(
        "recorded_script.json",
        {{"until", 11.0},
         {"events",
          {{{"t", 6.0}, {"type", "down"}, {"world", {-2.6, -8.9}}},
           {{"t", 6.1}, {"type", "move"}, {"world", {-1.0, -7.0}}},
           {{"t", 6.2}, {"type", "move"}, {"world", {1.0, -5.0}}},
           {{"t", 6.4}, {"type", "move"}, {"world", {3.6, -2.7}}},
           {{"t", 6.6}, {"type", "up"}},
           {{"t", 10.6}, {"type", "click"}, {"object", "Canvas/WinsubPanel/BtnNext"}}}}});
    for (const char* prefs : {"session.sqlite", "replay.sqlite"})
        std::filesystem::remove(out(prefs));
    ASSERT_EQ(runGame({"--screen", "540x960", "--prefs", out("session.sqlite"), "--script", script,
                       "--record", recording},
                      out("session.out")),
              0);
    const json session = readJson(recording + ".session.json");
    ASSERT_TRUE(session.is_object()) << "no dump of the session's end";
    EXPECT_EQ(session["settings"]["Current Levels"], 2) << "the session solved level 1";
    const json recorded = readJson(recording);
    ASSERT_TRUE(recorded.is_object()) << "no recording";
    EXPECT_EQ(recorded["until"], session["time"]);

    ASSERT_EQ(
        runGame({"--screen", "540x960", "--prefs", out("replay.sqlite"), "--script", recording},
                out("replay.out")),
        0);
    const json replay = readJson(recording + ".replay.json");
    ASSERT_TRUE(replay.is_object()) << "the replay wrote no dump";
    EXPECT_EQ(replay, session) << "the replay ended elsewhere: compare " << recording
                               << ".session.json and .replay.json";
}
