// Level 15 tests: the walkthrough, the kick after every accepted press, the keeper's knock after a
// miss, the window's edge in single precision, and the goal that is not kicked away again.
#include <cmath>

#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel15.h"

TEST(Level15Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelSixteen) {
    const nlohmann::json win = walkThroughLevel(15);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level15/Pitch", "PuzzleLevel15", "isTaskComplete"),
              true);
}

class Level15Test : public LevelTest<PuzzleLevel15, 15> {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        ball = &level->ballanimation->transform();
        rest = ball->position();
    }
    // Presses the pitch with the marker put at x: input comes before the clip poses it again.
    void pressWithMarkerAt(float x) {
        qb::Vec3 at = level->Redline->localPosition();
        at.x = x;
        level->Redline->setLocalPosition(at);
        press({0, -6, 0});
        release();
    }
    float speed() const { return level->Redlineanimation->getFloat("Speed"); }
    float fromRest() const { return qb::distance(ball->position(), rest); }
    const std::string& keeper() const { return level->Boy->animationName(); }

    qb::Transform* ball = nullptr;
    qb::Vec3 rest;
};

TEST_F(Level15Test, AMissKicksAtSevenTenthsAndKnocksTheKeeperAtOnePointFourEachTimeAnew) {
    const struct {
        const char* what;
        float x;
        const char* keeperBefore;
        const char* keeperAfter;
    } misses[] = {
        {"the float just above 1.28", std::nextafter(1.28f, 2.f), "1", "2"},
        {"the float just below -1.28", std::nextafter(-1.28f, -2.f), "2", "1"},
        {"at the red end", 3.5f, "1", "2"},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.what);
        level->Boy->setAnimation(miss.keeperBefore, true);
        const double pressed = now();
        pressWithMarkerAt(miss.x);
        EXPECT_FALSE(level->isTaskComplete);
        EXPECT_EQ(level->Girl->animationName(), "idle2") << "she kicks at once";
        EXPECT_EQ(speed(), 0) << "frozen";
        runFor(pressed + 0.68 - now());
        EXPECT_LT(fromRest(), 1e-4) << "the ball waits for her foot";
        runFor(0.05);
        EXPECT_GT(fromRest(), 0.05) << "the ball flies 0.7 s after the press";
        runFor(pressed + 1.38 - now());
        EXPECT_EQ(keeper(), miss.keeperBefore);
        runFor(0.05);
        EXPECT_EQ(keeper(), miss.keeperAfter) << "hit 1.4 s after the press";
        runFor(pressed + 2.05 - now());
        ASSERT_EQ(speed(), 1) << "sweeping again 2 s later";
        EXPECT_EQ(level->Girl->animationName(), "idle");
        EXPECT_LT(fromRest(), 1e-3) << "the ball is back at her feet";
    }
    pressWithMarkerAt(1.28f);  // 1.27999997..., below 1.28 as a double, not below 1.28f
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level15Test, PressesDuringTheFreezeKickNothingAndKnockNobody) {
    const double pressed = now();
    pressWithMarkerAt(3);
    runFor(1.0);
    pressWithMarkerAt(0);  // a press in the window, but the marker is frozen
    EXPECT_FALSE(level->isTaskComplete);
    // A second kick would fly from 1.7 s to 3.0 s and knock the keeper back at 2.4 s.
    runFor(pressed + 2.05 - now());
    EXPECT_EQ(keeper(), "2") << "knocked once";
    EXPECT_LT(fromRest(), 1e-3) << "no second kick";
    runFor(0.5);
    EXPECT_EQ(keeper(), "2") << "and not knocked again";
    EXPECT_LT(fromRest(), 1e-3);
    EXPECT_TRUE(level->isAnimating);
}

TEST_F(Level15Test, TheSolvingKickScoresThenTheMarkAndTheWinPanelFollow) {
    const double pressed = now();
    pressWithMarkerAt(0.5f);
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    // The kick of the press and the goal of the sequence fall due together: the goal plays.
    runFor(pressed + 2.1 - now());
    const qb::Vec3 goal = level->Boy->transform().position();
    EXPECT_GT(ball->position().y, goal.y) << "the ball is in the goal";
    EXPECT_GT(ball->position().x, goal.x + 2) << "in the far corner, past the keeper";
    EXPECT_EQ(keeper(), "1") << "the keeper was not hit";
    EXPECT_EQ(level->fxcorrect->rightClip, 1) << "the mark waits 1.5 s after the goal";
    EXPECT_NE(level->Girl->animationName(), "idle3");
    runFor(0.35);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    EXPECT_EQ(level->Girl->animationName(), "idle3");
    EXPECT_EQ(speed(), 0) << "frozen for good";
    EXPECT_FALSE(level->isAnimating);
    runFor(1.65);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.2);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the sequence";
    EXPECT_GT(ball->position().y, goal.y) << "still in the net";
}
