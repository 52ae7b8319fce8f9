// Level 13 tests: the walkthrough, wrong buttons pressed again and again, the right one, the hint
// button in the first second of the race, and the race start.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel13.h"

TEST(Level13Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelFourteen) {
    const nlohmann::json win = walkThroughLevel(13);
    ASSERT_TRUE(win.contains("objects") &&
                win["objects"].contains("LevelContainer/Level13/Car/Body"));
    // The body's local x is near 0 while the car waits at the line, so a value above 10 can only
    // come from the race itself.
    EXPECT_GT(win["objects"]["LevelContainer/Level13/Car/Body"]["localPosition"][0].get<float>(),
              10)
        << "the car has raced off";
}

// The buttons act on the press, so tap lets go right away and the times in these tests count from
// the press. A solved level is recognised by the rocket button being gone.
class Level13Test : public LevelTest<PuzzleLevel13, 13> {
  protected:
    static constexpr const char* kButtons = "LevelContainer/Level13/Buttons/";
    void tap(const std::string& button) {
        press(find(kButtons + button)->transform().position());
        release();
    }
    float alertAlpha() const { return level->fadealert->color().a; }
    bool solved() const { return !shown("LevelContainer/Level13/Buttons/ButtonRocket"); }
};

TEST_F(Level13Test, EveryPressOnAWrongButtonFlashesRedAndTheRightOneSolvesAtOnce) {
    // The snail comes back after another button and then twice in a row, so a flash that worked
    // once per button, or just when the button changes, would fail here.
    for (const char* wrong : {"ButtonSnail", "ButtonAnchor", "ButtonSnail", "ButtonSnail"}) {
        SCOPED_TRACE(wrong);
        tap(wrong);
        runFor(0.2 - kDt);  // the flash began with the press, a frame before the release
        EXPECT_NEAR(alertAlpha(), 1, 1e-3);
        // Lets the flash fade completely before the next press; otherwise the next peak could be a
        // leftover of this one.
        runFor(0.5);
        EXPECT_NEAR(alertAlpha(), 0, 1e-3);
        EXPECT_FALSE(solved());
    }
    tap("ButtonRocket");
    EXPECT_TRUE(solved());
    for (const char* b : {"ButtonSnail", "ButtonRocket", "ButtonAnchor"})
        EXPECT_FALSE(shown(kButtons + std::string(b))) << "all three go at once";
    // The right button must not start the flash that a wrong one does.
    EXPECT_NEAR(alertAlpha(), 0, 1e-3);
}

TEST_F(Level13Test, TheHintButtonStillOpensItsPanelInTheRacesFirstSecond) {
    tap("ButtonRocket");
    // 0.6 s into the race is before the button is hidden at 1 s, and the panel's 0.3 s delay still
    // ends inside that second.
    runFor(0.6);
    ASSERT_TRUE(shown("Canvas/HintBtn"));
    click("Canvas/HintBtn");
    runFor(0.35);
    EXPECT_TRUE(shown("Canvas/HintPanel")) << "0.3 s after the press";
    // Passes the 1 s mark with the hint panel already open, so the hiding of the button and the
    // open panel overlap.
    runFor(0.2);
    EXPECT_FALSE(shown("Canvas/HintBtn")) << "hidden 1 s after the right button";
    runFor(2);
    EXPECT_FALSE(shown("Canvas/WinsubPanel")) << "never behind the hint panel";
    click("Canvas/HintSubPanel/HintClose");
    // Closing the hint panel must let the held-back win panel through, so the wait is for it to
    // appear and not for an exact time.
    EXPECT_TRUE(runUntil([&] { return shown("Canvas/WinsubPanel"); }, 3));
}

TEST_F(Level13Test, SolvedTheFlagGoesUpTheCarSpeedsOffAndTheWinPanelOpens) {
    const qb::Transform& body = find("LevelContainer/Level13/Car/Body")->transform();
    tap("ButtonRocket");
    runFor(0.25);
    EXPECT_EQ(level->GirlRacer->animationName(), "idle");
    runFor(0.1);
    EXPECT_EQ(level->GirlRacer->animationName(), "flag");
    // The flag animation plays slowed to 0.7; the next one must set the speed back to 1, as
    // checked below, or it would run slow too.
    EXPECT_NEAR(level->GirlRacer->timeScale(), 0.7f, 1e-6);
    EXPECT_LT(body.localPosition().x, 0.1f) << "the car waits at the line";
    runFor(0.5);
    // The car has barely set off about 0.85 s after the press, so the bound just tells movement
    // from standing still.
    EXPECT_GT(body.localPosition().x, 0.01f) << "Level 13 car 2 plays";
    runFor(0.2);
    EXPECT_EQ(level->GirlRacer->animationName(), "flag2");
    EXPECT_NEAR(level->GirlRacer->timeScale(), 1, 1e-6);
    // The running total is 0.25 + 0.1 + 0.5 + 0.2 + 1.2 = 2.25 s, a little after the reveal is due
    // at 2 s.
    runFor(1.2);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "uncovered 1 s after the flag waves";
    EXPECT_GT(body.localPosition().x, 10) << "gone off to the right";
    runFor(1.65);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    // These waits bring the total from 3.9 s to 4 s, where the 2 s sequence and the 2 s interval
    // end.
    runFor(0.1);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "2 s, then winpopupinterval (2 s)";
}
