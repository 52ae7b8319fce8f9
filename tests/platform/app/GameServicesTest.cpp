// Game services tests: the headless game and the executable's set-ups register the same services,
// and what differs between them is only what the set-up says.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdmobSdk.h"
#include "platform/ads/FacebookSdk.h"
#include "platform/ads/UnitySdk.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/App.h"
#include "platform/app/GameServices.h"
#include "platform/core/Haptics.h"
#include "platform/core/JavaBridge.h"
#include "platform/core/UrlOpener.h"
#include "platform/device/AudioDevice.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Graphics.h"
#include "platform/render/Notice.h"
#include "platform/storage/MemoryPrefs.h"

namespace {

// Counts pulses instead of vibrating.
class CountingHaptics : public qb::Haptics {
  public:
    void pulse(qb::HapticPattern) override { ++pulses; }
    int pulses = 0;
};

// Builds whole games from different set-ups and asks each one for its services, its screen and its
// stored settings. The set-ups come either straight from GameSetup or from a command line parsed
// as the executable does it. Each test has its own folder, log and trace, and several games may
// follow one another in a test, sharing the trace and, for the executable's set-ups, the settings
// file.
class GameServicesTest : public ::testing::Test {
  protected:
    // The folder is emptied here as well as in the destructor, because a run that was cut short
    // may have left a settings file whose values would change the results.
    GameServicesTest() {
        log.setQuiet(true);
        trace.setRecording(true);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~GameServicesTest() override { std::filesystem::remove_all(dir); }

    // The executable's set-up for a command line (its stored settings in this test's folder).
    qb::GameSetup appSetup(std::vector<std::string> args) const {
        // The program's name goes first, as in a real argv, and the caller's options come last:
        // {"--headless"} becomes qimbrel --prefs <dir>/prefs.sqlite --headless.
        args.insert(args.begin(), {"qimbrel", "--prefs", (dir / "prefs.sqlite").string()});
        std::vector<const char*> argv;
        // The pointers refer to the strings in args, so args must not change between this loop and
        // the parse.
        for (const std::string& a : args) argv.push_back(a.c_str());
        return qb::App::setup(qb::AppOptions::parse(static_cast<int>(argv.size()), argv.data()));
    }

    // Each instance has the same signature whatever the service's type, so the test below can keep
    // the checks in one table of function pointers.
    template <class T>
    static bool has(qb::Engine& engine) {
        return engine.service<T>() != nullptr;
    }

    // One folder per test: CTest runs the tests of this file side by side.
    const std::filesystem::path dir =
        std::filesystem::path(QB_BINARY_DIR) / "game_services" /
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    qb::Log log;
    qb::Trace trace;
};

TEST_F(GameServicesTest, TheHeadlessGameAndTheExecutableRegisterTheSameServices) {
    const std::pair<const char*, bool (*)(qb::Engine&)> services[] = {
        {"Graphics", has<qb::Graphics>},
        {"AudioDevice", has<qb::AudioDevice>},
        {"BuildSettings", has<qb::BuildSettings>},
        {"Analytics", has<qb::Analytics>},
        {"Haptics", has<qb::Haptics>},
        {"UrlOpener", has<qb::UrlOpener>},
        {"Notice", has<qb::Notice>},
        {"JavaBridge", has<qb::JavaBridge>},
        {"AdmobSdk", has<qb::admob::AdmobSdk>},
        {"FacebookSdk", has<qb::facebook::FacebookSdk>},
        {"UnitySdk", has<qb::unity::UnitySdk>},
    };
    // Differs from the default set-up in one flag, so the loop sees a headless game both with and
    // without an HTTP client.
    qb::GameSetup online;
    online.http = true;
    const std::pair<const char*, qb::GameSetup> setups[] = {
        {"headless game", qb::GameSetup{}},
        {"headless game with HTTP", online},
        {"qimbrel --headless", appSetup({"--headless"})},
        {"qimbrel --headless --touch", appSetup({"--headless", "--touch"})},
    };
    for (const auto& [name, setup] : setups) {
        SCOPED_TRACE(name);
        // Each game is destroyed at the end of its turn, so the two executable set-ups use the
        // same settings file one after the other.
        qb::GameServices game(setup, {}, log, trace);
        for (const auto& [service, registered] : services)
            EXPECT_TRUE(registered(game.engine())) << service;
        // Only the HTTP client is a choice: without one the game starts offline.
        EXPECT_EQ(has<qb::HttpClient>(game.engine()), setup.http);
        // Compares addresses: the registered service is the game's own settings object and not a
        // copy of it.
        EXPECT_EQ(game.engine().service<qb::BuildSettings>(), &game.settings());
        EXPECT_EQ(game.engine().input().isTouchPlatform(), setup.touch);
        // None of these set-ups opens a window, so there is no source of window events.
        EXPECT_EQ(game.windowEvents(), nullptr);
    }
}

TEST_F(GameServicesTest, TheExecutableRunsOnlineWithSoundAndItsOwnStore) {
    const qb::GameSetup headless = appSetup({"--headless", "--screen", "320x480"});
    EXPECT_EQ(headless.display, qb::GameSetup::Display::Offscreen);
    EXPECT_TRUE(headless.http);
    EXPECT_FALSE(headless.silent);
    EXPECT_EQ(headless.prefsFile, (dir / "prefs.sqlite").string());
    {
        // The block ends the first game before the second one starts, so the value read afterwards
        // can only come from the file.
        qb::GameServices game(headless, {}, log, trace);
        EXPECT_EQ(game.device().outputSize(), (qb::PixelSize{320, 480}));
        EXPECT_EQ(game.engine().screenSize(), (qb::Vec2{320, 480}));
        EXPECT_NE(game.engine().service<qb::Graphics>()->text(), nullptr) << "offscreen draws text";
        game.prefs().setInt("Current Levels", 7);
    }
    qb::GameServices again(headless, {}, log, trace);
    // The fallback of 1 differs from the stored 7, so a lost value cannot pass for a kept one.
    EXPECT_EQ(again.prefs().getInt("Current Levels", 1), 7) << "kept in the file";

    // Without --headless the window opens at 540 x 960 unless --screen says otherwise.
    EXPECT_EQ(appSetup({}).display, qb::GameSetup::Display::Window);
    EXPECT_EQ(appSetup({}).screen, (qb::PixelSize{540, 960}));
    EXPECT_EQ(appSetup({"--screen", "600x800"}).screen, (qb::PixelSize{600, 800}));
}

TEST_F(GameServicesTest, TheHeadlessGameDrawsNothingAndKeepsItsSettingsInMemoryOrInTheCallers) {
    qb::GameSetup setup;
    setup.screen = {200, 300};
    {
        // The game and its settings end with this block, and the next game from the same set-up
        // finds the fallback 1 and not the 4 stored here.
        qb::GameServices game(setup, {}, log, trace);
        EXPECT_EQ(game.device().outputSize(), (qb::PixelSize{200, 300}));
        EXPECT_EQ(game.engine().service<qb::Graphics>()->text(), nullptr);
        game.prefs().setInt("Current Levels", 4);
    }
    EXPECT_EQ(qb::GameServices(setup, {}, log, trace).prefs().getInt("Current Levels", 1), 1);

    // Passed by pointer and declared outside the games, so it outlives them.
    qb::MemoryPrefs kept;
    setup.prefs = &kept;
    // This game is a temporary that is gone at the end of the statement, yet the 4 can still be
    // read from the caller's store.
    qb::GameServices(setup, {}, log, trace).prefs().setInt("Current Levels", 4);
    EXPECT_EQ(kept.getInt("Current Levels", 1), 4);
}

TEST_F(GameServicesTest, AnalyticsFollowTheBuildSettingsAndTestHapticsReplaceTheDesktopOnes) {
    qb::BuildSettings settings;
    // An arbitrary name is enough here, since the check only has to hand it back unchanged to the
    // callback.
    settings.analyticsStatus = "UnavailableMissing";
    CountingHaptics counting;
    qb::GameSetup setup;
    setup.haptics = &counting;
    qb::GameServices game(setup, settings, log, trace);

    std::string reported;
    std::atomic<bool> done = false;
    // Declared after the two variables that the callback writes to, so it is destroyed before
    // them.
    qb::DependencyCheck check = game.engine().service<qb::Analytics>()->checkAndFixDependencies(
        [&](const qb::DependencyCheck::Status& status) {
            reported = status.name;
            done = true;
        });
    ASSERT_TRUE(done) << "no delay: reported before the call returns";
    EXPECT_EQ(reported, "UnavailableMissing");

    game.engine().service<qb::Haptics>()->pulse(qb::HapticPattern::Star);
    EXPECT_EQ(counting.pulses, 1);
    // This loop must come before the second game, which writes to the same trace and does record a
    // haptic event.
    for (const auto& e : trace.recorded()) EXPECT_NE(e["event"], "haptic") << e.dump();

    // Without test haptics the desktop's pulse is a trace event.
    qb::GameServices desktop({}, {}, log, trace);
    desktop.engine().service<qb::Haptics>()->pulse(qb::HapticPattern::Star);
    // Stops the test on an empty trace, because calling back() on an empty container is undefined.
    ASSERT_FALSE(trace.recorded().empty());
    EXPECT_EQ(trace.recorded().back()["event"], "haptic");
}

}  // namespace
