// Level 29 tests: the walkthrough, the strokes that give her a balloon and those that flash red,
// the pause, and the three girls' faces when she has it.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel29.h"

// Checks a level solved by a stroke whose two ends decide the outcome. Strokes are given as
// offsets from the target, and the tests read the level's own state: isTaskComplete, the pencil,
// the line's points and the collider. After the solve the tests also press again, to show that the
// drawing has really ended.
TEST(Level29Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelThirty) {
    const nlohmann::json win = walkThroughLevel(29);
    EXPECT_EQ(
        dumpedField(win, "LevelContainer/Level29/DrawArea", "PuzzleLevel29", "isTaskComplete"),
        true);
}

class Level29Test : public StrokeLevelTest<PuzzleLevel29, 29> {};

TEST_F(Level29Test, OnlyAStrokeWhoseEndsLieWithinOneAndAHalfOfTheTargetSolves) {
    // Each miss breaks one condition. With 1.51 one end is just out of reach; in the stroke of
    // 0.04 both ends lie about 1 from the target, near enough, but too close to each other. The
    // solving stroke keeps both conditions.
    expectStrokes({
        {"a tap on the target", {0, 0, 0}, {0, 0, 0}, false},
        {"ending just past 1.5 from the target", {-1, 0, 0}, {0, 1.51f, 0}, false},
        {"beginning just past 1.5 from the target", {1.51f, 0, 0}, {-1, 0, 0}, false},
        {"a stroke ending 0.04 from its start", {0, -1, 0}, {0.04f, -1, 0}, false},
        {"1 left to 1 right", {-1, 0, 0}, {1, 0, 0}, true},
    });
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level29Test, DuringAPauseAPressStartsNoStrokeAndAReleaseTestsNothing) {
    GameManager::manager->isPaused = true;
    stroke({-1, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(level->canMove);
    EXPECT_FALSE(level->stroke.objpencil->gameObject().activeSelf());
    // An empty line shows that the press itself was refused, not just the release.
    EXPECT_TRUE(level->stroke.line->points.empty());
    EXPECT_FALSE(level->isTaskComplete);
    runFor(0.2);
    EXPECT_EQ(alertAlpha(), 0) << "no flash either";
}

TEST_F(Level29Test, SolvedTheGirlsReactThePencilStaysAwayAndTheWinPanelOpens) {
    stroke({-1, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_EQ(level->Girl1->animationName(), "2- idle happy");
    EXPECT_EQ(level->Girl2->animationName(), "2-angry");
    EXPECT_EQ(level->Girl3->animationName(), "2-idle");
    // Remembers where the hidden pencil rests, so that the press and drag below can be shown to
    // leave it there.
    const qb::Vec3 pencil = level->stroke.objpencil->position();
    press(target + qb::Vec3{-3, 2, 0});
    moveTo(target + qb::Vec3{-2, 3, 0});
    EXPECT_FALSE(level->stroke.objpencil->gameObject().activeSelf());
    EXPECT_EQ(level->stroke.objpencil->position(), pencil) << "the pencil follows no more";
    release();
    runFor(1.2);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "the correct mark is uncovered";
    // 1.2 + 1.7 puts this check at 2.9 s and the next at 3.1 s. These times are fixed numbers, so
    // they fit a winpopupinterval of about 2 s and must follow if it changes.
    runFor(1.7);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.2);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the 1 s wait";
}
