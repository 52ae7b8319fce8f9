// Level 11 tests: the walkthrough, the strokes that solve and those that flash red, and the rescue
// step by step up to the win panel.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel11.h"

// Reads isTaskComplete from the dump after the replay, so the recorded stroke must have been
// accepted by the level itself.
TEST(Level11Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwelve) {
    const nlohmann::json win = walkThroughLevel(11);
    EXPECT_EQ(
        dumpedField(win, "LevelContainer/Level11/DrawArea", "PuzzleLevel11", "isTaskComplete"),
        true);
}

using Level11Test = StrokeLevelTest<PuzzleLevel11, 11>;

TEST_F(Level11Test, AStrokeAcrossTheTargetSolvesAndATapFlashesRed) {
    // Both ends must lie near the target: 1.4 away passes and 1.6 does not, even when the other
    // end is on the target. The tap has both ends in place but no length, and fails for that. The
    // solving stroke comes last because it ends the drawing.
    const PointerCase<qb::Vec3> cases[] = {
        {"a tap on the target", {0, 0, 0}, {0, 0, 0}, false},
        {"1.4 below to 1.6 above", {0, -1.4f, 0}, {0, 1.6f, 0}, false},
        {"from the target to 1.6 aside", {0, 0, 0}, {-1.6f, 0, 0}, false},
        {"1.4 below to 1.4 above", {0, -1.4f, 0}, {0, 1.4f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stroke(c.from, c.to);
        EXPECT_EQ(level->isTaskComplete, c.solves);
        EXPECT_TRUE(level->stroke.line->points.empty());
        // A solved level neither flashes nor takes another stroke, so the checks on the alert do
        // not apply.
        if (c.solves) break;
        // The alert is at its peak after 0.2 s and gone by 0.7 s. Waiting it out keeps one case's
        // flash from being read as the next one's.
        runFor(0.2);
        EXPECT_NEAR(alertAlpha(), 1, 1e-3);
        runFor(0.5);
        EXPECT_NEAR(alertAlpha(), 0, 1e-3) << "and the player may draw again";
    }
    EXPECT_FALSE(level->col->enabled());
    EXPECT_EQ(level->Prince->animationName(), "idle") << "the rescue waits half a second";
}

TEST_F(Level11Test, TheRescueRunsStepByStepAndHandsOffAfterSixPointFourSeconds) {
    // A fifth thread is left alone: only the first four belong to the web.
    qb::GameObject& spare = engine->createObject("SpareThread");
    // Makes the list longer than the web needs, so a loop over its full size instead of the first
    // four would show up as the spare being switched off.
    level->threads.push_back(&spare);
    const float princeY = level->Prince->transform().position().y;
    const float princessY = level->Princess->transform().position().y;
    const auto cut = [&](int k) {
        return !level->threads[k]->activeSelf() && level->threadparticle[k]->activeSelf();
    };
    stroke({0, -1.2f, 0}, {0, 1.2f, 0});
    ASSERT_TRUE(level->isTaskComplete);
    const double solved = now();
    // Runs up to a time counted from the solving stroke, not from the previous check. Frame
    // rounding in one wait therefore does not add to the next.
    const auto at = [&](double t) { runFor(solved + t - now()); };
    EXPECT_FALSE(shown("Canvas/HintBtn"));

    at(0.45);
    EXPECT_EQ(level->Prince->animationName(), "idle");
    at(0.55);
    EXPECT_EQ(level->Prince->animationName(), "attack");
    EXPECT_EQ(level->Monster->animationName(), "idle");
    at(1.55);
    EXPECT_EQ(level->Monster->animationName(), "fear");
    EXPECT_EQ(level->Prince->animationName(), "walk");
    at(2.5);
    // The climb covers 5 units between about 1.5 s and 3.5 s, so halfway through it must be at
    // 2.5. The tolerance leaves room for a frame or two of movement.
    EXPECT_NEAR(level->Prince->transform().position().y, princeY + 2.5f, 0.1f) << "a steady climb";
    at(3.45);
    EXPECT_EQ(level->Prince->animationName(), "walk");
    at(3.55);
    EXPECT_EQ(level->Prince->animationName(), "broken");
    EXPECT_NEAR(level->Prince->transform().position().y, princeY + 5, 1e-4);
    EXPECT_FALSE(cut(0));

    // The cuts come half a second apart except the last, which follows after 0.2 s. Looking 0.05 s
    // after each one stays clear of the next.
    const double cuts[] = {4.0, 4.5, 5.0, 5.2};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        at(cuts[k] + 0.05);
        EXPECT_TRUE(cut(k));
        // The last thread has no successor in the web, so k + 1 is looked at for the first three
        // alone.
        if (k < 3) EXPECT_FALSE(cut(k + 1)) << "one thread at a time";
    }
    EXPECT_TRUE(spare.activeSelf());
    at(5.45);
    EXPECT_EQ(level->Princess->animationName(), "idle2");
    at(5.85);
    EXPECT_NEAR(level->Princess->transform().position().y, princessY, 1e-4) << "after 0.5 s";
    at(6.45);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the reveal waits its second";
    // The princess has not moved at 5.85 s and is 2 units lower by now, so her whole descent lies
    // between these two checks.
    at(7.0);
    EXPECT_NEAR(level->Princess->transform().position().y, princessY - 2, 1e-4);
    at(8.35);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    // 6.4 + 2 = 8.4 s, so the checks at 8.35 and 8.45 pin the panel to a tenth of a second.
    at(8.45);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "6.4 s, then winpopupinterval (2 s)";
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
}
