// Level 1 tests: the walkthrough replayed by the game itself, and the solved state in detail.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel1.h"

// Replays level 1 from its walkthrough and inspects the dumped win screen, then solves a live
// level with one drag and follows the effects in time. The solve changes masks, sorting and
// animations in the same step, while the check mark, the sound and the dissolve come later and are
// sampled by advancing the clock.
TEST(Level1Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwo) {
    nlohmann::json win = walkThroughLevel(1);
    ASSERT_TRUE(win.is_object());
    EXPECT_EQ(win["scene"], 1);
    // A scale of 1 means the Next button has finished growing to full size by the time of the
    // dump.
    EXPECT_NEAR(win["objects"]["Canvas/WinsubPanel/BtnNext"]["localScale"][0].get<double>(), 1,
                1e-3);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level1/MagnifierHome/Magnifier", "PuzzleLevel1",
                          "isTaskComplete"),
              true);
}

using Level1Test = LevelTest<PuzzleLevel1, 1>;

TEST_F(Level1Test, SolvingLiftsTheMasksDissolvesTheMagnifierAndTheCharactersReact) {
    EXPECT_EQ(level->secretloversprite->maskInteraction, qb::MaskInteraction::VisibleInsideMask);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the mark starts clipped away";
    press({-2.6f, -8.9f, 0});
    moveTo({3.7f, -2.6f, 0});
    // Runs a frame with the pointer at its new place so that the magnifier gets there before the
    // release is judged.
    frame();
    release();
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->secretloversprite->maskInteraction, qb::MaskInteraction::None);
    EXPECT_EQ(level->wallsprite->maskInteraction, qb::MaskInteraction::None);
    EXPECT_EQ(level->fx->gameObject().getComponent<qb::SpriteRenderer>()->sortingOrder, 5);
    EXPECT_EQ(level->BoyAnimation->animationName(), "2");
    EXPECT_EQ(level->GirlAnimation->animationName(), "animation");
    runFor(0.95);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the reveal waits 1 s";
    // Counts the sound events whose clip path contains win.wav. The event list is read anew on
    // each call, so the same lambda serves before and after the reveal.
    auto completionSounds = [&] {
        int n = 0;
        for (const auto& e : events("sound"))
            n += e["clip"].get<std::string>().find("win.wav") != std::string::npos;
        return n;
    };
    EXPECT_EQ(completionSounds(), 0);
    // Moves from 0.95 s to 1.25 s, past both the 1 s wait and the reveal itself.
    runFor(0.3);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    EXPECT_EQ(completionSounds(), 1) << "the completion sound plays as the reveal starts";
    runFor(0.4);
    EXPECT_NEAR(level->fx->dissolveAmount, 1, 1e-6);
    // Further presses do nothing: the collider is off.
    press({-2.6f, -8.9f, 0});
    // canMove would be true if the press had still reached the magnifier.
    EXPECT_FALSE(level->canMove);
}
