// Level 24 tests: the walkthrough, the rounding at 60 %, nothing solved before the finger lifts,
// a release before any drag, and the two children laughing.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel24.h"

// Replays the whole level and reads fields out of the JSON that comes back, then drives single
// situations through a fixture that names its rubbed surface in cover(). Rubbing and judging are
// separate steps: rubTo() alone leaves progress as it was, a drag updates it, and the release
// decides on the stored number.
TEST(Level24Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyFive) {
    const nlohmann::json win = walkThroughLevel(24);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level24/Boy", "SkeletonAnimation", "animation"),
              "idle2");
    EXPECT_GT(dumpedField(win, "LevelContainer/Level24/RubArea", "PuzzleLevel24", "progress"), 60);
}

class Level24Test : public EraseLevelTest<PuzzleLevel24, 24> {
  protected:
    qb::EraseSurface* cover() const override { return level->blanket; }
};

TEST_F(Level24Test, SixtyAndAHalfPercentRubbedCountsAsSixtyAndDoesNotSolveWhileSixtyOneDoes) {
    // The limit is held against the rounded percentage: 60.5 becomes 60, which is not above 60,
    // while 60.6 becomes 61 and solves.
    expectRubs({{0.605, false, 60, false}, {0.606, true, 61, true}});
}

TEST_F(Level24Test, NothingIsSolvedUntilTheFingerLiftsAndAReleaseBeforeAnyDragFindsNothing) {
    rubTo(0.9);
    level->onPointerUp();
    EXPECT_EQ(level->progress, 0) << "no drag has read the rubbing yet";
    EXPECT_FALSE(level->isTaskComplete);
    const qb::Vec2 spot = cover()->texelCentre(cover()->texels().width / 16, 2);
    press({spot.x, spot.y, 0});
    frame(), frame();
    EXPECT_EQ(level->progress, 90) << "the drags read it";
    EXPECT_FALSE(level->isTaskComplete) << "still held";
    EXPECT_TRUE(shown("LevelContainer/Level24/Blanket"));
    release();
    EXPECT_TRUE(level->isTaskComplete);
}

TEST_F(Level24Test, FoundOutBothLaughAndTheWinPanelFollowsTwoSecondsAfterItsOwnDelay) {
    // Rubbing must come first, since the drag inside rubAndLift() is what reads it into progress.
    rubTo(1);
    rubAndLift();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->GirlSkeleton->animationName(), "idle 2");
    EXPECT_EQ(level->BoySkeleton->animationName(), "idle2");
    // Brackets the opening of the panel: still shut 1.9 s past winpopupinterval, open at 2.2 s.
    runFor(1.9 + level->winpopupinterval);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
