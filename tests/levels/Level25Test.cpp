// Level 25 tests: the walkthrough, the plug's press and what it starts at once, a press in a
// pause, and the win panel's own delay on top of the two seconds' wait.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel25.h"

// Checks that one tap on the plug switches the whole scene at once, while the win panel comes
// later. The taps go in as a press and a release at world positions, and the tests then look at
// which objects are active and which animations play.
TEST(Level25Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentySix) {
    const nlohmann::json win = walkThroughLevel(25);
    // Ends the test if the replay gave no object, because the key lookups below on a const json
    // need the keys to be there.
    ASSERT_TRUE(win.is_object());
    EXPECT_TRUE(win["objects"]["LevelContainer/Level25/Wind"]["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level25/Fan"]["activeInHierarchy"].get<bool>());
}

class Level25Test : public LevelTest<PuzzleLevel25, 25> {
  protected:
    static constexpr const char* kPlug = "LevelContainer/Level25/Plug";
    void tapPlug() {
        // Presses 0.7 to the right of the plug's own position, so the plug must take presses at
        // that point.
        press(find(kPlug)->transform().position() + qb::Vec3{0.7f, 0, 0});
        release();
    }
};

TEST_F(Level25Test, APressOnTheRugOrInAPauseDoesNothingAndTheFanStaysStill) {
    press({-3, -11, 0});
    release();
    GameManager::manager->isPaused = true;
    tapPlug();
    // The pause ends before time runs on, so a tap that was merely put off would show up in the
    // checks.
    GameManager::manager->isPaused = false;
    runFor(0.5);
    EXPECT_TRUE(shown("Canvas/HintBtn"));
    EXPECT_TRUE(shown(kPlug));
    EXPECT_FALSE(shown("LevelContainer/Level25/Wind"));
    EXPECT_EQ(level->Boy->animationName(), "idle");
}

TEST_F(Level25Test, ThePlugRunsTheFanAtOnceAndTheWinPanelWaitsItsOwnDelayAfterTwoSeconds) {
    tapPlug();
    EXPECT_FALSE(shown(kPlug)) << "the plug went into the socket";
    EXPECT_TRUE(shown("LevelContainer/Level25/Wind"));
    EXPECT_FALSE(level->Fan->activeSelf());
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->Boy->animationName(), "idle2");
    EXPECT_EQ(level->Girl->animationName(), "idle2");
    // Shut at 1.9 s past winpopupinterval and open at 2.2 s, which brackets the expected 2 s.
    runFor(2 + level->winpopupinterval - 0.1);
    EXPECT_FALSE(shown("Canvas/WinsubPanel")) << "the panel's own delay comes on top";
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
