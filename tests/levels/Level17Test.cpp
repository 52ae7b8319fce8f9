// Level 17 tests: the walkthrough, how near the kids the can must be let go, the pause, and the
// bush's fade before the water.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel17.h"

// Replays level 17 and then probes a live level by letting the watering can go at chosen offsets
// from its target. A drop that is near enough sets isTaskComplete and starts a timed sequence,
// which the last test follows by advancing the clock in steps.
TEST(Level17Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelEighteen) {
    const nlohmann::json win = walkThroughLevel(17);
    ASSERT_TRUE(win.is_object());
    EXPECT_TRUE(dumpedField(win, "LevelContainer/Level17/CanHome/WateringCan", "PuzzleLevel17",
                            "isTaskComplete"));
}

using Level17Test = CarryLevelTest<PuzzleLevel17, 17>;

TEST_F(Level17Test, ACanLetGoLessThanTwoUnitsFromTheTargetSolves) {
    // A distance of exactly 2 misses on all three axes, depth included, while 1.99 solves. The
    // solving drop comes last because it turns the collider off.
    expectLetGoes({
        {{2, 0, 0}, false},
        {{0, -2, 0}, false},
        {{0, 0, 2}, false},
        {{-3, 0, 0}, false},
        {{-1.99f, 0, 0}, true},
    });
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level17Test, WhileTheHintPanelIsOpenAPressStartsNoDragAndAReleaseIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(expectTheHintPanelToHoldTheObject());
    // This offset is about 1.58 long, inside the limit of 2.
    carry(target() + qb::Vec3{1.5f, 0.5f, 0});
    EXPECT_TRUE(level->isTaskComplete) << "with the panel closed a drop near the kids solves";
}

TEST_F(Level17Test, SolvedTheBushFadesTheGirlGaspsThenTheWaterFallsAndBothCheer) {
    carry(target() + qb::Vec3{0, 2.5f, 0});
    ASSERT_FALSE(level->isTaskComplete) << "2.5 above the target is too far";
    // The missed can needs this time to get home before it is carried again.
    runFor(0.25);
    carry(target());
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->Girl->animationName(), "idle 3");
    EXPECT_EQ(level->Boy->animationName(), "idle");
    runFor(0.35);
    EXPECT_NEAR(level->Bush->color().a, 0, 1e-3) << "faded in 0.3 s";
    EXPECT_FALSE(level->ParticleWater->isPlaying());
    // Brings the clock to about 1.05 s after the release. The water was still off at 0.35 s, so it
    // has to start between those two moments.
    runFor(0.7);
    EXPECT_TRUE(level->ParticleWater->isPlaying());
    EXPECT_EQ(level->Girl->animationName(), "idle 2");
    EXPECT_EQ(level->Boy->animationName(), "idle 2");
    runFor(1.9);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(level->winpopupinterval + 0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
