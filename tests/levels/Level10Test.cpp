// Level 10 tests: the walkthrough, how near the hammer must be let go, the decoys, and the case
// shattering with the thieves caught, timed from the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel10.h"

// Replays the level and inspects the state dumped at the win. The police end on attack, the
// animation that the solved sequence sets when the case shatters.
TEST(Level10Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelEleven) {
    const nlohmann::json win = walkThroughLevel(10);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level10/Police", "SkeletonAnimation", "animation"),
              "attack");
}

// The drop helpers of the base ask solved() for the outcome. Here that is read from the scene:
// Tool1, which holds the hammer, disappears when the level is solved.
class Level10Test : public DropLevelTest<PuzzleLevel10, 10> {
  protected:
    static constexpr const char* kHammer = "LevelContainer/Level10/Tool1/Hammer";
    bool solved() const override { return !shown("LevelContainer/Level10/Tool1"); }
};

TEST_F(Level10Test, TheHammerSolvesOnlyWhenLetGoWithinOnePointThreeOfTheCase) {
    level->CheckTaskCompletion(target() + qb::Vec3{1.3f, 0, 0});
    // 0.78 squared plus 1.04 squared is 0.6084 + 1.0816 = 1.69, which is 1.3 squared. Measured
    // flat, the distance would be 0.78 and would solve, so this point shows that depth counts.
    level->CheckTaskCompletion(target() + qb::Vec3{0, 0.78f, 1.04f});
    frame();
    EXPECT_FALSE(solved()) << "1.3 exactly, in three dimensions, is not near enough";
    carry(*find(kHammer), target() + qb::Vec3{0, -1.6f, 0});
    runFor(0.3);
    EXPECT_FALSE(solved());
    level->CheckTaskCompletion(target() + qb::Vec3{1.29f, 0, 0});
    EXPECT_TRUE(solved());
}

TEST_F(Level10Test, TheDusterAndTheTorchNeverSolveEvenOnTheCase) {
    // An empty offset means the target itself, so these tools are let go at the best possible spot
    // and still must not solve.
    expectCarries({
        {find("LevelContainer/Level10/Tool2/Duster"), {}, false},
        {find("LevelContainer/Level10/Tool3/Torch"), {}, false},
    });
}

TEST_F(Level10Test, SolvedTheCaseShattersAfterFiveSecondsAndThePoliceCatchTheThieves) {
    carry(*find(kHammer), target());
    ASSERT_TRUE(solved());
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(shown("LevelContainer/Level10/Tool2"));
    EXPECT_TRUE(shown("LevelContainer/Level10/Flash"));
    EXPECT_EQ(level->police->animationName(), "idle 2");
    EXPECT_EQ(level->Girl1open->maskInteraction(), qb::MaskInteraction::VisibleOutsideMask)
        << "still hidden by the case";
    runFor(4.9);
    EXPECT_TRUE(shown("LevelContainer/Level10/Girl1"));
    EXPECT_FALSE(level->glass->isPlaying());
    // 4.9 + 0.15 = 5.05 s, just past the 5 s wait, so the checks above and below sit on either
    // side of the shattering.
    runFor(0.15);
    EXPECT_FALSE(shown("LevelContainer/Level10/Flash"));
    EXPECT_FALSE(shown("LevelContainer/Level10/Girl1"));
    EXPECT_FALSE(shown("LevelContainer/Level10/Girl2"));
    for (const qb::SkeletonAnimation* open : {level->Girl1open, level->Girl2open})
        EXPECT_EQ(open->maskInteraction(), qb::MaskInteraction::None) << "drawn in full";
    EXPECT_EQ(level->Girl1open->animationName(), "idle-open sad");
    EXPECT_EQ(level->Girl2open->animationName(), "idle-1-sad open");
    EXPECT_TRUE(level->glass->isPlaying());
    EXPECT_EQ(level->police->animationName(), "attack");
    runFor(2.8);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    // The waits now add up to 8 s: 5 s to the shattering, 1 s more, then the popup interval. The
    // check before it came at 7.85 s.
    runFor(0.15);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the 5 s and 1 s waits";
}
