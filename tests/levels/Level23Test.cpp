// Level 23 tests: the walkthrough, how close the gown must land, the decoy gowns, and the
// princess dressed two seconds before the win panel's own delay.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel23.h"

// Replays level 23 and then drops gowns on the princess of a live level. The drop fixture does the
// moving and calls solved() to judge each attempt, so the same checks cover both the distance
// limit and the choice of gown. The last test follows the solved state from the immediate changes
// to the win panel.
TEST(Level23Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyFour) {
    const nlohmann::json win = walkThroughLevel(23);
    ASSERT_TRUE(win.is_object());
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level23/Princess", "SkeletonAnimation", "animation"),
              "animation4");
}

class Level23Test : public DropLevelTest<PuzzleLevel23, 23> {
  protected:
    const qb::GameObject* gown(const std::string& name) const {
        return find("LevelContainer/Level23/Rail/" + name + "Home/" + name);
    }
    // The solve hides Dress1 at once, so this is true from the release onwards.
    bool solved() const override { return !level->Dress1->activeSelf(); }
};

TEST_F(Level23Test, AReleaseSolvesOnlyLessThanOnePointThreeFromHer) {
    // The offset (0.78, 0, 1.04) is exactly 1.3 long, as 0.6084 + 1.0816 = 1.69, and misses like
    // the single-axis cases. Only 1.29 is inside.
    expectReleases({
        {{1.3f, 0, 0}, false},
        {{0, -1.3f, 0}, false},
        {{0, 0, 1.3f}, false},  // depth counts
        {{0.78f, 0, 1.04f}, false},
        {{1.29f, 0, 0}, true},
    });
}

TEST_F(Level23Test, OnlyTheGownOfHerSizeSolvesTheDecoysOnHerOnlyFlyHome) {
    // The decoys are dropped right on her, which rules out distance as the reason they fail. The
    // final drop is about 0.64 away.
    expectCarries({
        {gown("GiantGown"), {}, false},
        {gown("DollGown"), {}, false},
        {gown("TornGown"), {}, false},
        {gown("Gown"), {0, 2.5f, 0}, false},  // over her head
        {gown("Gown"), {0.5f, -0.4f, 0}, true},
    });
}

TEST_F(Level23Test, DressedThePrincessTwirlsAndTheWinPanelOpensTwoSecondsAfterItsOwnDelay) {
    carry(*gown("Gown"), target());
    ASSERT_TRUE(solved());
    // All four gowns leave the rail together, the decoys as well as the one she now wears.
    for (const qb::GameObject* g : {level->Dress1, level->Dress2, level->Dress3, level->Dress4})
        EXPECT_FALSE(g->activeSelf()) << g->name();
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_FALSE(GameManager::manager->canexit) << "the back key opens nothing over the sequence";
    EXPECT_EQ(level->Princess->animationName(), "animation4");
    EXPECT_FLOAT_EQ(level->fxcorrect->rightClip, 1);
    runFor(1.25);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "revealed after 1 s, over 0.2 s";
    // With the 1.25 s already run this makes 1.9 s plus winpopupinterval. The last wait passes 2 s
    // plus the interval, when the panel has to be open.
    runFor(0.65 + level->winpopupinterval);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
