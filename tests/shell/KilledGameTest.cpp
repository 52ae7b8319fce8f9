// Killed game test: a child plays level after level and presses Next on the stored settings file
// until it is killed at a random moment; after each kill the file opens whole and the stored
// level lies between the levels the child loaded and the Next presses it made.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

#include "LevelScreenRules.h"
#include "TestSize.h"
#include "WalkthroughInput.h"
#include "platform/app/GameServices.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/device/AudioDevice.h"
#include "platform/render/Canvas.h"
#include "platform/storage/SqlitePrefs.h"
#include "platform/storage/StorageTestDir.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

namespace {

constexpr double kInputStep = 1.0 / 60.0;  // the walkthroughs' frame step
constexpr double kWaitStep = 0.05;         // while nothing but game time matters

// What the child tells the parent, one record per write.
struct Report {
    enum Kind : char { Loaded, PressingNext } kind;
    int level;
};

enum ChildExit { kNoStore = 2, kNoWalkthrough = 3, kStuck = 4, kCannotReport = 5 };

// The child: from the stored level on, solves each level by its walkthrough and presses Next;
// reports each level once it is on screen and each Next just before the press. Never returns.
[[noreturn]] void playUntilKilled(const std::string& path, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    qb::Log log;
    log.setQuiet(true);
    qb::Trace trace;
    qb::SqlitePrefs prefs(path, log);
    if (!prefs.persistent() || !log.lines().empty()) _exit(kNoStore);
    qb::GameSetup setup;  // the headless game
    setup.prefs = &prefs;
    qb::GameServices game(setup, {}, log, trace);
    qb::Engine& engine = game.engine();
    // Silent: loading the music would take most of each child's start.
    engine.setService<qb::AudioDevice>(nullptr);
    auto report = [&](Report::Kind kind) {
        const Report r{kind, PuzzleManager::manager->Level()};
        if (write(reportFd, &r, sizeof r) != sizeof r) _exit(kCannotReport);
    };
    // Frames of `step` until the condition holds; a game that never gets there gives up.
    auto runUntil = [&](const std::function<bool()>& done, double step) {
        for (int frames = 0; !done(); ++frames) {
            if (frames > 5000) _exit(kStuck);
            game.frame(step);
        }
    };
    engine.loadScene(0);
    runUntil([&] { return engine.sceneIndex() == 1; }, 0.25);  // the splash
    game.frame(kInputStep);  // the level screen's first frame builds the level
    auto tap = [&](const qb::GameObject& button) {
        const qb::Vec2 at = *qb::Canvas::screenCentre(button);
        engine.input().queue({qb::InputEvent::Kind::Down, at});
        game.frame(kInputStep);
        engine.input().queue({qb::InputEvent::Kind::Up, at});
        game.frame(kInputStep);
    };
    for (;;) {
        report(Report::Loaded);
        if (PuzzleManager::manager->Ratepopup->activeInHierarchy())  // on the configured level
            tap(*engine.find(ScreenButton::RateLater));
        const auto input = WalkthroughInput::forTemplate(PuzzleManager::manager->levelindex + 1);
        if (!input) _exit(kNoWalkthrough);
        input->play(
            engine, kInputStep, [&] { game.frame(kInputStep); }, true);
        GameManager* gm = GameManager::manager;
        runUntil([&] { return gm->BtnNext->localScale().x > 0.99f; }, kWaitStep);
        const int level = PuzzleManager::manager->Level();
        report(Report::PressingNext);
        tap(gm->BtnNext->gameObject());
        // The frame that stores the next level also reloads the scene.
        runUntil([&] { return PuzzleManager::manager->Level() > level; }, kWaitStep);
        game.frame(kInputStep);
    }
}

// The settings file as another program sees it: every value an int.
long valuesThatAreNoInt(const std::string& path) {
    sqlite3* db = nullptr;
    long count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db,
            "SELECT count(*) FROM prefs WHERE typeof(value) <> 'integer'"
            " OR value NOT BETWEEN -2147483648 AND 2147483647",
            [](void* out, int, char** values, char**) {
                *static_cast<long*>(out) = std::atol(values[0]);
                return 0;
            },
            &count, nullptr);
    sqlite3_close(db);
    return count;
}

}  // namespace

TEST(KilledGame, SettingsStayWholeAndTheStoredLevelBetweenLevelsLoadedAndNextPresses) {
    const int runs = numberFromEnvironment("QB_KILL_RUNS", 200);
    std::mt19937 random(numberFromEnvironment("QB_KILL_SEED", 1));
    qb::StorageTestDir dir;
    const std::string path = dir.file("prefs.sqlite");
    int highestLoaded = 1, nextPresses = 0, storedBefore = 1;
    // How long the child takes from its start, or from each kind of report, to the next report:
    // a kill lands anywhere in that stretch.
    double gapAfter[3] = {50e3, 50e3, 5e3};  // µs: start, Loaded, PressingNext
    int killsAfterNext = 0, killsBeforeItsWrite = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            playUntilKilled(path, fds[1]);
        }
        close(fds[1]);

        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        int lastKind = 0;   // 0: the start; 1 + Report::Kind after a report
        int pressedAt = 0;  // the level of the last Next press, if it was the last report
        // Reports read as they come time the child; those read after the kill do not.
        auto take = [&](const Report& r, bool timed) {
            if (timed) {
                const double gap =
                    std::chrono::duration<double, std::micro>(Clock::now() - last).count();
                gapAfter[lastKind] = 0.8 * gapAfter[lastKind] + 0.2 * gap;
                last = Clock::now();
            }
            lastKind = 1 + r.kind;
            if (r.kind == Report::Loaded) highestLoaded = std::max(highestLoaded, r.level);
            if (r.kind == Report::PressingNext) ++nextPresses;
            pressedAt = r.kind == Report::PressingNext ? r.level : 0;
        };
        bool stopped = false;  // the child ended or went quiet by itself
        for (int wanted = std::uniform_int_distribution(0, 5)(random); wanted > 0; --wanted) {
            pollfd p{fds[0], POLLIN, 0};
            Report r{};
            if (poll(&p, 1, 30000) != 1 || read(fds[0], &r, sizeof r) != sizeof r) {
                stopped = true;
                break;
            }
            take(r, true);
        }
        // Denser early in the stretch, where the settings file is opened and Next writes.
        const double u = std::uniform_real_distribution(0.0, 1.0)(random);
        std::this_thread::sleep_for(
            std::chrono::microseconds(static_cast<long>(1.2 * gapAfter[lastKind] * u * u)));
        kill(child, SIGKILL);
        for (Report r{}; read(fds[0], &r, sizeof r) == sizeof r;) take(r, false);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(!stopped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself with "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status))
            << " (2: no store, 3: no walkthrough, 4: stuck, 5: cannot report; negative: a signal)";

        qb::Log log;
        log.setQuiet(true);
        int stored = 0;
        {
            qb::SqlitePrefs prefs(path, log);
            EXPECT_TRUE(prefs.persistent());
            stored = prefs.getInt("Current Levels", 1);
        }
        EXPECT_TRUE(log.lines().empty()) << "the file did not open cleanly: " << log.lines()[0];
        EXPECT_EQ(valuesThatAreNoInt(path), 0);
        EXPECT_GE(stored, storedBefore) << "the stored level went down";
        EXPECT_GE(stored, highestLoaded) << "a level the child played is lost";
        EXPECT_LE(stored, 1 + nextPresses) << "more levels stored than Next presses";
        if (pressedAt) {
            ++killsAfterNext;
            killsBeforeItsWrite += stored == pressedAt;
        }
        storedBefore = stored;
        if (HasFailure()) return;
    }
    // Where the kills fell, for whoever tunes the sizes.
    std::cout << runs << " kills, " << killsAfterNext
              << " between a Next press and the next level (" << killsBeforeItsWrite
              << " before its write); stored level " << storedBefore << "; the child takes about "
              << gapAfter[0] / 1000 << " ms to its first level, " << gapAfter[1] / 1000
              << " ms to solve one and " << gapAfter[2] / 1000 << " ms from Next to the next\n";
}
