// Level 26 tests: the walkthrough, how close the plug must land, the decoys on the table, and the
// breeze with the hand-off two seconds after the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel26.h"

// Checks a level solved by carrying one item to a target. The tables pair an offset from the
// socket with the expected outcome, and the fixture reports that outcome through solved(). The
// last test solves the level once and follows the sequence on the clock, from the cords changing
// places at the release to the win panel.
TEST(Level26Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentySeven) {
    const nlohmann::json win = walkThroughLevel(26);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level26/Wire1"]["activeInHierarchy"].get<bool>());
    EXPECT_TRUE(win["objects"]["LevelContainer/Level26/Wire2"]["activeInHierarchy"].get<bool>());
}

class Level26Test : public DropLevelTest<PuzzleLevel26, 26> {
  protected:
    const qb::GameObject* item(const std::string& path) const {
        return find("LevelContainer/Level26/" + path);
    }
    // Wire2 comes on in exchange for Wire1 when the plug lands, so its active flag tells the
    // outcome.
    bool solved() const override { return level->Wire2->activeSelf(); }
};

TEST_F(Level26Test, ThePlugLetGoLessThanPointSevenFromTheSocketSolves) {
    // The bound is strict: exactly 0.7 along x, y or z is refused, and 0.69 is accepted.
    expectReleases({
        {{0.7f, 0, 0}, false},
        {{0, -0.7f, 0}, false},
        {{0, 0, 0.7f}, false},     // depth counts
        {{0.5f, 0.5f, 0}, false},  // 0.707 away
        {{0.69f, 0, 0}, true},
    });
}

TEST_F(Level26Test, OnlyThePlugCarriedToTheSocketSolvesAndEveryItemFliesHome) {
    // Empty braces mean no offset, so the lemonade and the paper fan are let go right on the
    // socket and still do not solve. The plug fails 1.2 below it and solves at (0.3, 0.3), about
    // 0.42 away.
    expectCarries({
        {item("Items/LemonadeHome/Lemonade"), {}, false},
        {item("Items/PaperFanHome/PaperFan"), {}, false},
        {item("Wire1/PlugHome/Plug"), {0, -1.2f, 0}, false},  // on the skirting below
        {item("Wire1/PlugHome/Plug"), {0.3f, 0.3f, 0}, true},
    });
}

TEST_F(Level26Test, PluggedInTheFanBlowsTheSunBacksOffAndTheWinPanelFollowsTwoSecondsLater) {
    carry(*item("Wire1/PlugHome/Plug"), target());
    ASSERT_TRUE(solved());
    EXPECT_FALSE(level->Wire1->activeSelf()) << "the loose cord and its plug are gone";
    EXPECT_TRUE(level->Wind->activeSelf());
    EXPECT_EQ(level->Fan->animationName(), "on");
    EXPECT_EQ(level->Girl->animationName(), "idle2");
    EXPECT_TRUE(level->Sunanimation->isPlaying());
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_FALSE(GameManager::manager->canexit) << "the back key opens nothing over the sequence";
    runFor(1.1);
    EXPECT_LT(level->fxcorrect->rightClip, 1) << "the correct mark is being uncovered";
    // 1.1 + 0.9 - 0.2 puts this check 1.8 s past winpopupinterval; the next one falls at 2.2 s.
    runFor(0.9 + level->winpopupinterval - 0.2);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.4);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
