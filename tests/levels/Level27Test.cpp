// Level 27 tests: the walkthrough, the strokes that solve and those that flash red, the pause, and
// the moon opening before the night lifts.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel27.h"

// Checks a level solved by drawing a stroke, given as offsets from the fixture's target. The
// outcome is read from isTaskComplete, and a wrong stroke shows as a rise in alertAlpha(). Pausing
// is tried both before the press and in the middle of a stroke. The last test follows the ending
// as a chain in which each step waits for the one before it: moon, night, correct mark, win panel.
TEST(Level27Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyEight) {
    const nlohmann::json win = walkThroughLevel(27);
    EXPECT_EQ(
        dumpedField(win, "LevelContainer/Level27/DrawArea", "PuzzleLevel27", "isTaskComplete"),
        true);
}

using Level27Test = StrokeLevelTest<PuzzleLevel27, 27>;

TEST_F(Level27Test, AStrokeAcrossTheMoonsPlaceSolvesWhateverItsPathAndATapOrAStrokeAwayFlashesRed) {
    // The misses leave the level unsolved, which the solving stroke after them needs. Ends 1.6 or
    // 2 from the target are refused, while ends 1 away pass below.
    expectStrokes({
        {"a tap on the target", {0, 0, 0}, {0, 0, 0}, false},
        {"from the target to 2 aside", {0, 0, 0}, {2, 0, 0}, false},
        {"1.6 below to 1 above", {0, -1.6f, 0}, {0, 1, 0}, false},
    });
    // 1 left to 1 right by way of 3 below: the path between the ends is not looked at.
    press(target + qb::Vec3{-1, 0, 0});
    moveTo(target + qb::Vec3{0, -3, 0});
    moveTo(target + qb::Vec3{1, 0, 0});
    frame();
    release();
    EXPECT_TRUE(level->isTaskComplete);
    // A solved level turns its collider off, so the drawing area takes no further presses.
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level27Test, WhilePausedAPressShowsNoPencilAndAReleaseChecksNothing) {
    GameManager::manager->isPaused = true;
    level->onPointerDown();
    EXPECT_FALSE(level->canMove);
    EXPECT_FALSE(level->stroke.objpencil->gameObject().activeSelf());
    // A stroke that would solve, ended while paused: nothing is checked, nothing flashes.
    GameManager::manager->isPaused = false;
    press(target + qb::Vec3{-1, 0, 0});
    moveTo(target + qb::Vec3{1, 0, 0});
    frame();
    // The pause falls between the drag and the release, so the release is the one step it can
    // block.
    GameManager::manager->isPaused = true;
    release();
    // Gives a wrongly started flash time to become visible before the alpha is read.
    runFor(0.2);
    EXPECT_FALSE(level->isTaskComplete);
    EXPECT_NEAR(alertAlpha(), 0, 1e-6);
    EXPECT_TRUE(level->stroke.objpencil->gameObject().activeSelf()) << "the stroke goes on";
}

TEST_F(Level27Test, TheMoonOpensInASecondThenTheNightLiftsAndTheWinPanelFollows) {
    const float darkness = level->Dark->color().a;
    // The later comparisons mean something only if the night starts out dark and the moon starts
    // out closed.
    ASSERT_GT(darkness, 0.5f);
    ASSERT_LE(level->fxcirclefade->offsetAmount, 0) << "no moon before the stroke";
    stroke({-1, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(level->isTaskComplete);
    const double solved = now();
    // Runs on until t seconds after the solve. Counting from one fixed moment keeps small overruns
    // of single runs from adding up; the times passed in must therefore rise.
    const auto at = [&](double t) { runFor(solved + t - now()); };
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->Santa->animationName(), "animation2");

    at(0.5);
    const float half = level->fxcirclefade->offsetAmount;
    EXPECT_GT(half, 0.1f) << "the moon opening from its centre";
    EXPECT_LT(half, 0.95f);
    EXPECT_NEAR(level->Dark->color().a, darkness, 1e-6) << "the night waits for the moon";
    at(1.05);
    EXPECT_NEAR(level->fxcirclefade->offsetAmount, 1, 1e-6) << "the whole moon";
    at(1.5);
    // Halfway through the second that the night takes to lift, its alpha must lie strictly between
    // the start value and 0.
    EXPECT_GT(level->Dark->color().a, 0.05f);
    EXPECT_LT(level->Dark->color().a, darkness);
    at(2.05);
    EXPECT_NEAR(level->Dark->color().a, 0, 1e-6);
    at(2.95);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the reveal waits its second";
    at(3.25);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    // The chain takes 1 s for the moon, 1 s for the night and 1 s of waiting, so the panel is due
    // at 3 s plus winpopupinterval.
    at(3 + level->winpopupinterval - 0.1);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    at(3 + level->winpopupinterval + 0.2);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
