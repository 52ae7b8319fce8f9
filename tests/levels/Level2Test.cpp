// Level 2 tests: the walkthrough, strokes that solve and strokes that flash red, the pause, and
// the statue coming to life.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel2.h"

// Checks a level solved by a stroke from one side of a target to the other. The tables test the
// two ends, a separate test looks at how pencil and line move together while the finger is down,
// and the last one follows the ending. Positions are offsets from the fixture's target, and time
// passes through frame() and runFor().
TEST(Level2Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelThree) {
    const nlohmann::json win = walkThroughLevel(2);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level2/DrawArea", "PuzzleLevel2", "isTaskComplete"),
              true);
}

class Level2Test : public StrokeLevelTest<PuzzleLevel2, 2> {};

TEST_F(Level2Test, OnlyAStrokeThatBeginsAndEndsNearTheTargetSolves) {
    // Each long miss has one good end and one bad end, so a check of the start alone or of the
    // finish alone would be caught. An end 1.4 away is accepted and one 1.6 away is refused.
    expectStrokes({
        {"1.4 left to 1.6 right", {-1.4f, 0, 0}, {1.6f, 0, 0}, false},
        {"a tap on the target", {0, 0, 0}, {0, 0, 0}, false},
        {"1.6 left to 1.4 right", {-1.6f, 0, 0}, {1.4f, 0, 0}, false},
        {"1.4 left to 1.4 right", {-1.4f, 0, 0}, {1.4f, 0, 0}, true},
    });
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level2Test, TheLineFollowsThePencilWhileDrawing) {
    press(target + qb::Vec3{-1, 0, 0});
    EXPECT_TRUE(level->stroke.objpencil->gameObject().activeSelf());
    for (float x : {-0.5f, 0.f, 0.5f}) moveTo(target + qb::Vec3{x, -0.3f, 0});
    frame();
    const qb::Vec3 pencil = level->stroke.objpencil->position();
    EXPECT_NEAR(pencil.x, target.x + 0.5f, 1e-3);
    // Three moves must leave at least three points; the exact number is left open.
    EXPECT_GE(level->stroke.line->points.size(), 3u);
    const qb::Vec3 last = level->stroke.line->points.back();
    EXPECT_NEAR(last.x, pencil.x, 1e-3) << "each new point is where the pencil is";
    const size_t drawn = level->stroke.line->points.size();
    // The count must hold over two more frames with the finger still down, or the line would grow
    // while nobody moves.
    frame(), frame();
    EXPECT_EQ(level->stroke.line->points.size(), drawn) << "a pencil at rest draws nothing more";
    release();
}

TEST_F(Level2Test, DuringAPauseAPressStartsNoStroke) {
    // The pause is set before the press, so the move and the release after it have no stroke to
    // work on.
    GameManager::manager->isPaused = true;
    press(target + qb::Vec3{-1, 0, 0});
    moveTo(target + qb::Vec3{1, 0, 0});
    EXPECT_FALSE(level->canMove);
    EXPECT_FALSE(level->stroke.objpencil->gameObject().activeSelf());
    EXPECT_TRUE(level->stroke.line->points.empty());
    release();
    EXPECT_FALSE(level->isTaskComplete);
}

TEST_F(Level2Test, SolvedTheStatueSmilesGlowsAndWavesThenTheWinPanelOpens) {
    stroke({-1, 0, 0}, {1, -0.3f, 0});
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->StatueAnimation->animationName(), "3");
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    // The checks fall at 0.5, 1.05, 1.25, 2.95 and 3.15 s after the solve. The hand-off comes at 1
    // s, so the panel is due near 3 s with a winpopupinterval of about 2 s.
    runFor(0.5);
    EXPECT_NEAR(level->Tempbar->color().a, 1, 1e-3) << "the glow fades in over 0.5 s";
    runFor(0.55);
    EXPECT_EQ(level->StatueAnimation->animationName(), "4") << "1 s later";
    runFor(0.2);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "the correct mark is uncovered";
    runFor(1.7);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.2);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the hand-off";
}
