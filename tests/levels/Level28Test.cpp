// Level 28 tests: the walkthrough, the rounding at half the fog, progress read from the last drag,
// the pause, and the hikers' cheer.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel28.h"

// Checks a level solved by rubbing a cover away, with most of the work done by the erase fixture
// once cover() has told it which surface to use. What counts is the whole-number progress stored
// by the last drag, which the release compares with the limit.
TEST(Level28Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyNine) {
    nlohmann::json win = walkThroughLevel(28);
    ASSERT_TRUE(win.is_object());
    // On a json that is not const a missing key is added as null, and get<bool>() then throws, so
    // a wrong path still fails the test.
    EXPECT_FALSE(win["objects"]["LevelContainer/Level28/Fog"]["activeInHierarchy"].get<bool>());
    EXPECT_GT(dumpedField(win, "LevelContainer/Level28/RubArea", "PuzzleLevel28", "progress"), 50);
}

class Level28Test : public EraseLevelTest<PuzzleLevel28, 28> {
  protected:
    qb::EraseSurface* cover() const override { return level->Fog; }
};

TEST_F(Level28Test,
       FiftyAndAHalfPercentRubbedCountsAsFiftyAndDoesNotSolveWhileFiftyOneAndAHalfDoes) {
    // Both values lie on a half and go to the even number: 50.5 becomes 50 and does not pass, 51.5
    // becomes 52 and does.
    expectRubs({{0.505, false, 50, false}, {0.515, true, 52, true}});
}

TEST_F(Level28Test, AReleaseReadsTheLastDragAndAPauseChangesNothing) {
    expectOnlyDragsOutsideAPauseToReadTheRubbing();
}

TEST_F(Level28Test, SolvedBothHikersCheerAndTheWinPanelFollowsTwoSecondsLater) {
    rubTo(0.6);
    rubAndLift();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->GirlSkeleton->animationName(), "idle2");
    EXPECT_EQ(level->BoySkeleton->animationName(), "idle2");
    runFor(1.1);
    EXPECT_LT(level->fxcorrect->rightClip, 1) << "the correct mark is being uncovered";
    // 1.1 + 0.8 is 1.9 s past winpopupinterval; the next check falls at 2.2 s.
    runFor(0.8 + level->winpopupinterval);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
