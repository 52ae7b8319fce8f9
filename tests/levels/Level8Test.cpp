// Level 8 tests: the walkthrough, strokes that solve and strokes that flash red, a release during
// a pause, and the full moon's werewolf.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel8.h"

// Replays level 8, then draws strokes at offsets from the moon's target point and checks which of
// them solve. Both ends must be near the target and the stroke must have some length, so a tap on
// the moon fails. A pause changes how a release is taken: the drag stays open and the pencil goes
// on following the pointer until a later release outside the pause. Once solved, the scene
// switches its figures at the release and the win panel follows on a timer.
TEST(Level8Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelNine) {
    const nlohmann::json win = walkThroughLevel(8);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level8/DrawArea", "PuzzleLevel8", "isTaskComplete"),
              true);
}

using Level8Test = StrokeLevelTest<PuzzleLevel8, 8>;

TEST_F(Level8Test, OnlyAStrokeThatBeginsAndEndsNearTheMoonSolves) {
    // The solving row must be last, since expectStrokes stops there. The strokes are straight
    // lines, so the rows differ only in their ends: the third ends too far away, the fourth begins
    // too far away, and the first two are near enough but too short.
    expectStrokes({
        {"a tap on the moon", {0, 0, 0}, {0, 0, 0}, false},
        {"a twitch of 0.04", {0, 1, 0}, {0, 1.04f, 0}, false},
        {"1.4 above to 1.6 below", {0, 1.4f, 0}, {0, -1.6f, 0}, false},
        {"1.6 left to 1.4 right", {-1.6f, 0, 0}, {1.4f, 0, 0}, false},
        {"1.4 above to 1.4 below, round the dark half", {0, 1.4f, 0}, {0, -1.4f, 0}, true},
    });
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level8Test, AReleaseDuringAPauseLeavesThePencilOutAndFollowingUntilTheNextRelease) {
    press(target + qb::Vec3{0, 1.4f, 0});
    moveTo(target + qb::Vec3{-1, 0.5f, 0});
    // The flag is static and shared by the whole game, so it has to be cleared below before a
    // release can count again.
    GameManager::manager->isPaused = true;
    release();
    EXPECT_TRUE(level->canMove);
    EXPECT_TRUE(level->stroke.objpencil->gameObject().activeSelf());
    EXPECT_FALSE(level->stroke.line->points.empty()) << "the line stays too";
    GameManager::manager->isPaused = false;
    // No button is held now; the pencil moves only because canMove was left true by the ignored
    // release.
    moveTo(target + qb::Vec3{2, -2, 0});
    frame();
    EXPECT_NEAR(level->stroke.objpencil->position().x, target.x + 2, 1e-3) << "still following";
    stroke({0, 1.4f, 0}, {0, -1.4f, 0});
    EXPECT_FALSE(level->stroke.objpencil->gameObject().activeSelf());
    EXPECT_TRUE(level->isTaskComplete) << "the next stroke, let go outside the pause, counts";
}

TEST_F(Level8Test, SolvedTheMoonIsFullOneFriendTurnsWerewolfOneRunsOneCries) {
    // Read before the solve, because the run moves him.
    const float boy1x = level->Boy1->transform().position().x;
    EXPECT_FALSE(shown("LevelContainer/Level8/FullMoon")) << "the werewolf and the full moon wait";
    EXPECT_FALSE(level->Moster->gameObject().activeSelf());
    stroke({0, 1.3f, 0}, {0, -1.3f, 0});
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_TRUE(shown("LevelContainer/Level8/FullMoon"));
    EXPECT_FALSE(shown("LevelContainer/Level8/HalfMoon"));
    EXPECT_FALSE(level->Boy3->gameObject().activeSelf());
    EXPECT_TRUE(level->Moster->gameObject().activeInHierarchy());
    EXPECT_EQ(level->Boy2->animationName(), "cry");
    EXPECT_EQ(level->Boy1->animationName(), "walk");
    EXPECT_EQ(level->Boy1->timeScale(), 3);
    // The negative x scale mirrors him, to face the way he runs.
    EXPECT_EQ(level->Boy1->transform().localScale(), (qb::Vec3{-0.6f, 0.6f, 1}));
    runFor(1.0);
    EXPECT_NEAR(level->Boy1->transform().position().x, boy1x - 5, 1e-3) << "off 5 to the left";
    runFor(0.25);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "the correct mark is uncovered";
    // The clock now stands at 2.95 s and the last wait takes it to 3.05 s, so the panel must open
    // at about 3 s: the 1 s wait plus an interval of 2 s. These waits are fixed numbers and must
    // change if winpopupinterval does.
    runFor(1.7);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.1);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the 1 s wait";
}
