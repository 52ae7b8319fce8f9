// Level 21 tests: the walkthrough, how near the table the cake must be let go, the pause and the
// solved cake that follows no more, and the friends jumping out.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel21.h"

// Replays level 21 and then carries the cake on a live level through the carry fixture. Letting go
// near the table sets isTaskComplete, sends the cake home and swaps or animates the friends. The
// tests check the distance limit, that neither a pause nor a finished level lets the cake be
// dragged, and the order of events up to the win panel.
TEST(Level21Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyTwo) {
    const nlohmann::json win = walkThroughLevel(21);
    ASSERT_TRUE(win.is_object());
    EXPECT_TRUE(dumpedField(win, "LevelContainer/Level21/CakeHome/Cake", "PuzzleLevel21",
                            "isTaskComplete"));
    EXPECT_NEAR(
        win["objects"]["LevelContainer/Level21/Girl3Home/Girl3"]["localPosition"][0].get<float>(),
        0, 1e-3)
        << "out from behind the curtain";
}

using Level21Test = CarryLevelTest<PuzzleLevel21, 21>;

TEST_F(Level21Test, ACakeLetGoLessThanOnePointFiveFromTheTableSolves) {
    // The offset (0.9, 1.2) is also exactly 1.5 long, so the limit is a true distance and not one
    // per axis. Only the last drop, at 1.4, is inside it.
    expectLetGoes({
        {{1.5f, 0, 0}, false},
        {{0, -1.5f, 0}, false},
        {{0, 0, 1.5f}, false},
        {{0.9f, 1.2f, 0}, false},
        {{1.4f, 0, 0}, true},
    });
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level21Test, APausedPressStartsNoDragAndTheSolvedCakeFollowsNoMore) {
    ASSERT_NO_FATAL_FAILURE(expectTheHintPanelToHoldTheObject());
    // About 1.28 from the table, so it is near enough without being exact.
    carry(target() + qb::Vec3{-1.0f, 0.8f, 0});
    ASSERT_TRUE(level->isTaskComplete) << "with the panel closed a drop by the table solves";
    // The cake must be home before the forced drag, or a nonzero local position could come from
    // its flight.
    runFor(0.25);
    level->canMove = true;  // even a drag the collider no longer starts
    moveTo(target());
    frame();
    EXPECT_EQ(level->transform().localPosition(), qb::Vec3{}) << "the solved cake stays home";
}

TEST_F(Level21Test, SolvedTheFriendsJumpOutAndTheBirthdayGirlCheers) {
    // Holding the transform by reference lets the later lines read the girl's current position as
    // she moves.
    qb::Transform& girl3 = level->Girl3->transform();
    EXPECT_GT(girl3.localPosition().x, 1) << "behind the curtain";
    EXPECT_EQ(level->Girl1Open->maskInteraction(), qb::MaskInteraction::VisibleInsideMask);
    carry(target());
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    for (const char* gone : {"Girl1", "Girl3Open"})
        EXPECT_FALSE(shown(std::string("LevelContainer/Level21/") + gone)) << gone;
    EXPECT_EQ(level->Girl1Open->maskInteraction(), qb::MaskInteraction::None);
    EXPECT_EQ(level->Girl1Open->animationName(), "idle3");
    EXPECT_EQ(level->Girl2->animationName(), "idle 2");
    EXPECT_EQ(level->Girl3->animationName(), "idle 2");
    // The negative x scale mirrors her, while the equal magnitudes keep her proportions.
    EXPECT_EQ(girl3.localScale(), (qb::Vec3{-0.659831f, 0.659831f, 1})) << "turned to face her";
    // Halfway through the 0.3 s move she must be at neither end, which tells a glide from a jump.
    runFor(0.15);
    EXPECT_GT(girl3.localPosition().x, 0.01f);
    EXPECT_LT(girl3.localPosition().x, 1.9f) << "on its way";
    runFor(0.2);
    EXPECT_NEAR(girl3.localPosition().x, 0, 1e-4) << "out in 0.3 s";
    runFor(0.9);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    // The clock goes from 1.25 s to 2.9 s here and to 3.05 s after the next wait, so the panel has
    // to open around 3 s.
    runFor(1.65);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.15);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "1 s, then winpopupinterval (2 s)";
}
