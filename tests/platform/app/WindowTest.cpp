// Window tests: the game window under Xvfb, driven by xdotool; a session recorded there replays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using nlohmann::json;

namespace {

// Waits are for something the game reports (a trace line, a dump, its exit), not for a guess at
// how long a start takes: a slow or busy machine only makes them longer. The ceiling is a hang
// guard far beyond any start, never the measure of one.
constexpr auto kHangGuard = std::chrono::minutes(4);

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Polls done() until it holds; false if given up() first or at the hang guard.
bool waitUntil(
    const std::function<bool()>& done,
    const std::function<bool()>& givenUp = [] { return false; }) {
    const auto guard = std::chrono::steady_clock::now() + kHangGuard;
    while (!done()) {
        if (givenUp() || std::chrono::steady_clock::now() > guard) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Ends a helper process: a quit request, then a kill if it has not gone within a few seconds.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > grace) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid = -1;
}

std::vector<json> readLines(const std::string& path) {
    std::vector<json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded()) lines.push_back(std::move(j));
    }
    return lines;
}

}  // namespace

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (!onPath(tool))
                GTEST_SKIP() << tool << " is not installed (apt-get install xvfb xdotool)";
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qb-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        startXvfb();
    }

    void TearDown() override {
        stop(game_);
        stop(xvfb_);
        if (!scratch_.empty() && !HasFailure()) std::filesystem::remove_all(scratch_);
        if (HasFailure()) std::cerr << "game output and trace kept in " << scratch_ << '\n';
    }

    std::string file(const std::string& name) const { return (scratch_ / name).string(); }

    // Starts qimbrel in the window with a trace, fresh stored settings, the script given and any
    // further options; an empty scene starts the game itself.
    void startGame(const std::string& scene, const json& script,
                   const std::vector<std::string>& more = {}) {
        std::ofstream(file("script.json")) << script.dump();
        std::vector<std::string> args = {
            QB_QIMBREL, "--trace",          trace(), "--prefs", file("prefs.sqlite"),
            "--script", file("script.json")};
        if (!scene.empty()) args.insert(args.begin() + 1, {"--scene", scene});
        args.insert(args.end(), more.begin(), more.end());
        game_ = spawn(args, file("game.out"));
        ASSERT_GT(game_, 0);
    }

    // Waits until the game reports its window shown and returns its X window id. While the game
    // runs it may take as long as the machine needs; a game that ends first fails at once.
    std::string gameWindow() {
        const bool shown = waitFor(
            [&] { return traced([](const json& l) { return l["event"] == "window-shown"; }); });
        EXPECT_TRUE(shown) << "the game never showed its window; see " << file("game.out");
        if (!shown) return "";
        std::string id;
        waitFor([&] {
            id = xdotool("search --onlyvisible --name Qimbrel");
            id = id.substr(0, id.find('\n'));
            return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
        });
        EXPECT_FALSE(id.empty()) << "no visible Qimbrel window; see " << file("game.out");
        return id;
    }

    // Waits for something the running game does; gives up as soon as the game has ended.
    bool waitFor(const std::function<bool()>& done) {
        return waitUntil(done, [&] { return gameEnded(); });
    }
    bool gameEnded() {
        if (game_ <= 0) return true;
        int status = 0;
        if (waitpid(game_, &status, WNOHANG) != game_) return false;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        game_ = -1;
        return true;
    }

    // SDL turns SIGTERM into a quit request, as the window's close button does. Once the game has
    // been reaped game_ is -1, and kill(-1) would signal every process of the user.
    void quitGame() {
        if (game_ > 0) kill(game_, SIGTERM);
    }
    // The game's exit status once it ends by itself or after quitGame().
    std::optional<int> gameExit() {
        waitUntil([&] { return gameEnded(); });
        return game_ > 0 ? std::nullopt : exitStatus_;
    }

    std::string xdotool(const std::string& args) {
        const std::string command = "DISPLAY=" + display_ + " xdotool " + args + " 2>&1";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    }

    std::string trace() const { return file("trace.jsonl"); }
    bool traced(const std::function<bool(const json&)>& match) const {
        for (const json& line : readLines(trace()))
            if (match(line)) return true;
        return false;
    }
    // A dump the script writes once the scene runs: the signal that input can be sent.
    bool dumped(const std::string& name) const {
        std::ifstream in(file(name));
        return in && !json::parse(in, nullptr, false).is_discarded();
    }
    json readDump(const std::string& name) const {
        std::ifstream in(file(name));
        return json::parse(in, nullptr, false);
    }

    void solveLevelOne();
    std::vector<std::string> startOptions_;  // for solveLevelOne's game

  private:
    // Output and errors go to one file; other descriptors stay open unless closeFd names one.
    pid_t spawn(const std::vector<std::string>& args, const std::string& output, int closeFd = -1) {
        // Under ASan the window's system libraries (D-Bus, fontconfig, Mesa's llvmpipe) leave
        // allocations at exit that LeakSanitizer reports; the headless app tests check the game's
        // own leaks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> env = {"DISPLAY=" + display_,
                                        std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                            (asan && *asan ? ":" : "") + "detect_leaks=0"};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0)
                env.push_back(entry);
        }
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (closeFd >= 0) posix_spawn_file_actions_addclose(&actions, closeFd);
        pid_t pid = -1;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    void startXvfb() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                       "-nolisten", "tcp"},
                      file("xvfb.out"), fds[0]);
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        // Xvfb writes its display number once it accepts clients, or closes the pipe if it fails.
        const int guardMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(kHangGuard).count();
        while (poll(&ready, 1, guardMs) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_GT(xvfb_, 0) << "cannot start Xvfb";
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display number; see " << file("xvfb.out");
        display_ = ":" + number;
    }

    std::filesystem::path scratch_;
    std::string display_;
    pid_t xvfb_ = -1;
    pid_t game_ = -1;
    std::optional<int> exitStatus_;
};

TEST_F(WindowTest, ClickOnTheSparkleButtonReachesTheGameAndSigtermClosesTheWindow) {
    startGame("scenes/sample.json",
              {{"until", 120},
               {"events", {{{"t", 0.2}, {"type", "dump"}, {"path", file("running.json")}}}}});
    const std::string window = gameWindow();
    ASSERT_TRUE(waitFor([&] { return dumped("running.json"); })) << "the scene never ran";

    // PlayButton: 480 x 160 at 200 above the bottom centre of the 1080 x 1920 canvas; the window
    // is 540 x 960, so its centre is at (270, 860).
    xdotool("mousemove --window " + window + " 270 860 click 1");
    EXPECT_TRUE(waitFor([&] {
        return traced([](const json& l) {
            return l["event"] == "click" && l["path"] == "Canvas/PlayButton";
        });
    })) << "no click on Canvas/PlayButton in "
        << trace();

    quitGame();
    EXPECT_EQ(gameExit(), 0) << "the game did not end cleanly on a quit request";
}

TEST_F(WindowTest, EscapeReachesTheGameAsTheBackKey) {
    // The level screen's manager answers the back key by logging "Exit" and showing its popup.
    const std::string scene =
        std::string(QB_SOURCE_DIR) + "/tests/platform/app/data/back_key_scene.json";
    startGame(scene,
              {{"until", 120},
               {"events", {{{"t", 0.2}, {"type", "dump"}, {"path", file("running.json")}}}}});
    const std::string window = gameWindow();
    ASSERT_TRUE(waitFor([&] { return dumped("running.json"); })) << "the scene never ran";
    EXPECT_FALSE(readDump("running.json")["objects"]["ExitPanel"]["active"].get<bool>());

    // With no window manager the keyboard follows the pointer, so the pointer goes in first.
    xdotool("mousemove --window " + window + " 270 480 key Escape");
    EXPECT_TRUE(waitFor([&] {
        return traced([](const json& l) { return l["event"] == "log" && l["line"] == "Exit"; });
    })) << "the back key never reached the game; see "
        << trace();
}

TEST_F(WindowTest, ScriptEndsTheWindowedRunAndFramesKeepToTheTargetRate) {
    startGame(
        "scenes/sample.json",
        {{"until", 1.0}, {"events", {{{"t", 0.9}, {"type", "dump"}, {"path", file("end.json")}}}}});
    ASSERT_EQ(gameExit(), 0) << "the windowed run did not end at the script's until";

    // The window sleeps to 60 frames a second and steps real elapsed time, so no frame steps
    // less than 1/60 s of game time; an unpaced loop would run many more frames.
    const json dump = readDump("end.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_LE(dump["frame"].get<double>(), dump["time"].get<double>() * 60 + 1);
    EXPECT_GT(dump["frame"].get<double>(), 0);
}

// Level 1 played with the mouse, as the two tests below do: the window is shown, the level up.
// Drags the magnifier onto the lovers and waits for the win panel.
void WindowTest::solveLevelOne() {
    startGame("",
              {{"until", 120},
               {"events", {{{"t", 6.0}, {"type", "dump"}, {"path", file("level.json")}}}}},
              startOptions_);
    const std::string window = gameWindow();
    ASSERT_TRUE(waitFor([&] { return dumped("level.json"); })) << "the level never showed";

    // The 540 x 960 window shows 27 world units of height: 35.6 pixels a unit around (270, 480).
    auto pixel = [](float x, float y) {
        return std::to_string(int(270 + x * 960 / 27)) + " " +
               std::to_string(int(480 - y * 960 / 27));
    };
    xdotool("mousemove --window " + window + " " + pixel(-2.6f, -8.9f) + " mousedown 1");
    for (int step = 1; step <= 20; ++step) {  // each mousemove is one warp: drag in small steps
        const float t = step / 20.0f;
        xdotool("mousemove --window " + window + " " + pixel(-2.6f + t * 6.3f, -8.9f + t * 6.3f));
    }
    // No pause: the game gives the moves a frame of their own before the release, however many of
    // them arrive within one slow frame.
    xdotool("mouseup 1");
    EXPECT_TRUE(waitFor([&] {
        return traced(
            [](const json& l) { return l["event"] == "show" && l["path"] == "Canvas/WinPanel"; });
    })) << "the win panel never opened; trace in "
        << trace();
    quitGame();
    EXPECT_EQ(gameExit(), 0);
}

TEST_F(WindowTest, LevelOneIsSolvedWithTheMouse) {
    solveLevelOne();
}

TEST_F(WindowTest, ASessionRecordedInTheWindowReplaysHeadlessToTheSameState) {
    const std::string recording = file("recording.json");
    startOptions_ = {"--record", recording};
    ASSERT_NO_FATAL_FAILURE(solveLevelOne());
    const json session = readDump("recording.json.session.json");
    ASSERT_TRUE(session.is_object()) << "no dump of the session's end; see " << file("game.out");
    EXPECT_TRUE(session["objects"]["Canvas/WinPanel"]["active"].get<bool>()) << "solved";

    // Headless, at the window's size, from stored settings as fresh as the session's.
    const std::string replay = std::string(QB_QIMBREL) + " --headless --screen 540x960 --prefs " +
                               file("replay.sqlite") + " --script " + recording + " > " +
                               file("replay.out") + " 2>&1";
    ASSERT_EQ(std::system(replay.c_str()), 0) << "see " << file("replay.out");
    EXPECT_EQ(readDump("recording.json.replay.json"), session)
        << "compare " << recording << ".session.json and .replay.json";
}
