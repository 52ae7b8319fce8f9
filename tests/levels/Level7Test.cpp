// Level 7 tests: the walkthrough, the taps and strokes that solve or flash red, and the juggler's
// act once her third ball is drawn.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel7.h"

// Replays level 7 from a tap, then judges strokes drawn round its target point. What counts is
// where a stroke begins and ends, so a tap, a straight line and a closed loop go through the same
// check. A miss fades a red alert in and out and leaves the level open for another try, while a
// solve turns the collider off and starts the timed act that ends in the win panel.
TEST(Level7Walkthrough, ATapOnTheEmptyHandReplaysToTheWinPanelAndNextStoresLevelEight) {
    const nlohmann::json win = walkThroughLevel(7);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level7/DrawArea", "PuzzleLevel7", "isTaskComplete"),
              true);
}

class Level7Test : public StrokeLevelTest<PuzzleLevel7, 7> {};

TEST_F(Level7Test, BothEndsWithinOneAndAHalfUnitsOfTheHandSolveATapIncluded) {
    const PointerCase<qb::Vec3> cases[] = {
        {"from the hand to 1.6 away", {0, 0, 0}, {1.6f, 0, 0}, false},
        {"from 1.6 away to the hand", {0, -1.6f, 0}, {0, 0, 0}, false},
        {"a tap 1.5 away", {-1.5f, 0, 0}, {-1.5f, 0, 0}, false},
        {"a tap 1.4 away", {0, 1.4f, 0}, {0, 1.4f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero steps make a true tap, a press and a release with no move between. The tap at 1.5
        // must miss and the one at 1.4 must solve, so the limit itself is outside.
        stroke(c.from, c.to, c.from == c.to ? 0 : 8);
        EXPECT_EQ(level->isTaskComplete, c.solves);
        EXPECT_TRUE(level->stroke.line->points.empty()) << "the release clears the line";
        if (c.solves) break;
        // The two waits also let the alert fade out fully, so the next row's flash is measured
        // from clear.
        runFor(0.2);
        EXPECT_NEAR(alertAlpha(), 1, 1e-3) << "red in 0.2 s";
        runFor(0.5);
        EXPECT_NEAR(alertAlpha(), 0, 1e-3) << "and gone 0.5 s later";
        EXPECT_EQ(level->CircusGirlAnimation->animationName(), "idle");
    }
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level7Test, ABallDrawnInHerHandSolvesThenSheJugglesThreeAndCheers) {
    // A small loop round the hand, beginning and ending at its top.
    press(target + qb::Vec3{0, 0.5f, 0});
    for (int k = 1; k <= 12; ++k) {
        // Steps of 30 degrees, counterclockwise from the top: k = 3 is at 180 degrees, on the
        // left, and k = 12 is at 450, the top again. Both ends are 0.5 from the target.
        const float a = 3.14159265f * (0.5f + k / 6.f);
        moveTo(target + qb::Vec3{0.5f * std::cos(a), 0.5f * std::sin(a), 0});
    }
    frame();
    release();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->CircusGirlAnimation->animationName(), "1-idle2");
    runFor(1.02);
    EXPECT_EQ(level->CircusGirlAnimation->animationName(), "2-chear") << "1 s later";
    // This brings the clock to winpopupinterval + 1.92 s, just short of the panel's time, and the
    // next wait takes it to winpopupinterval + 2.22 s.
    runFor(1.0 + level->winpopupinterval - 0.1);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the hand-off at 2 s";
}
