// Level 19 tests: the walkthrough, the rounding at 70 %, progress read from the last drag, the
// pause, and the girl's joy.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel19.h"

// Replays level 19 and then rubs the cloth away on a live level through the erase fixture. The
// fixture reaches the rubbed surface through cover(), while the level keeps its own progress
// figure and compares it with 70 to decide the solve.
TEST(Level19Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwenty) {
    nlohmann::json win = walkThroughLevel(19);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level19/Cloth"]["activeInHierarchy"].get<bool>());
    EXPECT_GT(dumpedField(win, "LevelContainer/Level19/RubArea", "PuzzleLevel19", "progress"), 70);
}

class Level19Test : public EraseLevelTest<PuzzleLevel19, 19> {
  protected:
    qb::EraseSurface* cover() const override { return level->Cloth; }
};

TEST_F(Level19Test, UpTo70AndAHalfPercentRubbedCountsAs70AndDoesNotSolveWhile71Does) {
    // A rubbed share of 0.705 is read as 70, which is not above the threshold, while 0.71 is read
    // as 71 and solves.
    expectRubs({{0.705, false, 70, false}, {0.71, true, 71, true}});
}

TEST_F(Level19Test, AReleaseReadsTheLastDragAndAPauseChangesNothing) {
    expectOnlyDragsOutsideAPauseToReadTheRubbing();
}

TEST_F(Level19Test, SolvedTheGirlJumpsForJoyAndTheWinPanelFollowsTwoSecondsLater) {
    rubTo(1);
    // Clearing the cloth is not enough by itself: the level takes its progress from a drag and
    // acts on it at the release.
    rubAndLift();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->GirlSkeleton->animationName(), "3-happy");
    EXPECT_TRUE(shown("LevelContainer/Level19/Kitten"));
    // The two checks fall at 1.9 s and 2.2 s plus winpopupinterval, on either side of the expected
    // 2 s.
    runFor(1.9 + level->winpopupinterval);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
