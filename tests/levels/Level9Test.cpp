// Level 9 tests: the walkthrough, where the marker must stand to solve, the 2 s freeze after a
// miss, and the shot with the marker frozen for good.
#include <cmath>

#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel9.h"

// Replays level 9, then presses the court with the sweeping marker put at chosen places. The
// marker's x at the moment of the press decides the result, not where the pointer lands. A miss
// sets the sweep's Speed to 0 for 2 s and then back to 1, and presses in that time are dropped; a
// solve leaves it at 0. The tests therefore have to wait out a freeze before another press can
// count.
TEST(Level9Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTen) {
    const nlohmann::json win = walkThroughLevel(9);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level9/Court", "PuzzleLevel9", "isTaskComplete"),
              true);
}

class Level9Test : public LevelTest<PuzzleLevel9, 9> {
  protected:
    // Presses the court with the marker put at x: input comes before the clip poses it again.
    void pressWithMarkerAt(float x) {
        // Only x is replaced; the marker keeps its own y and z.
        qb::Vec3 at = level->Redline->localPosition();
        at.x = x;
        level->Redline->setLocalPosition(at);
        press({0, -6, 0});
        release();
    }
    float markerX() const { return level->Redline->localPosition().x; }
    float speed() const { return level->Redlineanimation->getFloat("Speed"); }
};

TEST_F(Level9Test, OnlyAMarkerStrictlyWithinTheWindowSolvesComparedInDoublePrecision) {
    // Neighbouring floats here are about 0.00000012 apart, so the first two rows miss by the
    // smallest step there is, one on each side.
    const struct {
        const char* what;
        float x;
    } misses[] = {
        {"the float just above 1.28", std::nextafter(1.28f, 2.f)},
        {"the float just below -1.28", std::nextafter(-1.28f, -2.f)},
        {"at the red end", 3.5f},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.what);
        pressWithMarkerAt(miss.x);
        EXPECT_FALSE(level->isTaskComplete);
        EXPECT_EQ(speed(), 0) << "frozen";
        runFor(2.05);
        // Fatal, because a press made while still frozen would be ignored and the following rows
        // would prove nothing.
        ASSERT_EQ(speed(), 1) << "sweeping again 2 s later";
    }
    pressWithMarkerAt(1.28f);  // 1.27999997..., below 1.28 as a double, not below 1.28f
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level9Test, PressesDuringTheFreezeDoNothingAndTheSweepGoesOnFromWhereItStopped) {
    pressWithMarkerAt(3);
    EXPECT_FALSE(level->isAnimating);
    // The marker was put at 3 by hand; one frame lets the clip pose it again, so the place read
    // next is the one the clip itself holds.
    frame();
    const float frozenAt = markerX();
    runFor(1.0);
    // The middle of the window would solve if the press were taken.
    pressWithMarkerAt(0);
    EXPECT_FALSE(level->isTaskComplete) << "a press in the freeze is not taken";
    runFor(0.5);
    EXPECT_NEAR(markerX(), frozenAt, 1e-4) << "the clip holds where the press stopped it";
    // 2.05 s after the first press. Had the press at 1 s started the freeze again, it would last
    // until 3 s and the checks below would fail.
    runFor(0.55);
    EXPECT_TRUE(level->isAnimating);
    EXPECT_EQ(speed(), 1);
    frame();
    EXPECT_NE(markerX(), frozenAt) << "moving again";
}

TEST_F(Level9Test, SolvedTheBoyShootsOnceTheMarkerNeverRestartsAndTheWinPanelOpens) {
    pressWithMarkerAt(0.5f);
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->Boy1->animationName(), "idle2");
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    frame();
    const float stoppedAt = markerX();
    // Longer than the 2 s freeze of a miss, so a marker that restarted would show here.
    runFor(2.5);
    EXPECT_EQ(speed(), 0);
    EXPECT_FALSE(level->isAnimating);
    EXPECT_NEAR(markerX(), stoppedAt, 1e-4);
    EXPECT_TRUE(level->Boy1->isComplete()) << "the shot plays once";
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.6);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the 1 s wait";
}
