// Level 22 tests: the walkthrough, presses that are no bottle, the pause, and the bottle sent off
// with the win panel's delay on top of the level's own waits.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/LevelComponents.h"
#include "levels/PuzzleLevel22.h"
#include "platform/anim/ClipAnimation.h"

// Replays level 22 and then taps a live level, where a single press on the bottle solves and
// nothing is dragged. The press starts the bottle's clip and turns its collider off. The girls'
// reaction, the mark and the win panel follow after waits that add up, so the last test measures
// them all from the press.
TEST(Level22Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyThree) {
    const nlohmann::json win = walkThroughLevel(22);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level22/Bottle"]["activeInHierarchy"].get<bool>());
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level22/Girl2", "SkeletonAnimation", "animation"),
              "3");
}

class Level22Test : public LevelTest<PuzzleLevel22, 22> {
  protected:
    void tap(qb::Vec3 at) {
        press(at);
        release();
    }
    // Read from the scene on each call, so a tap aims at where the bottle is at that moment.
    qb::Vec3 bottle() const { return level->Bottel->transform().position(); }
    qb::ClipAnimation* clip() const { return level->Bottel->getComponent<qb::ClipAnimation>(); }
    // The hint button vanishes with the press, while the bottle itself stays visible for 3 s and
    // would answer too late.
    bool solved() const { return !shown("Canvas/HintBtn"); }
};

TEST_F(Level22Test, OnlyAPressOnTheBottleSolves) {
    // The second point of each case is left empty because a tap has no end position. The bottle
    // comes last, since its press ends the level.
    const PointerCase<qb::Vec3> cases[] = {
        {"the crab", {-3.1f, -10.5f, 0}, {}, false},
        {"the starfish", {0.1f, -11.0f, 0}, {}, false},
        {"a girl", {-3.0f, -6.5f, 0}, {}, false},
        {"the sea beside the bottle", bottle() + qb::Vec3{0, 2.5f, 0}, {}, false},
        {"the bottle's cork end", bottle() + qb::Vec3{1.0f, 0.2f, 0}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.from);
        runFor(0.5);
        EXPECT_EQ(solved(), c.solves);
        // The clip has to agree with the solve: playing after the bottle's press, still after each
        // of the others.
        EXPECT_EQ(clip()->isPlaying(), c.solves);
    }
}

TEST_F(Level22Test, APressUnderTheHintPanelReachesNoBottle) {
    click("Canvas/HintBtn");
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/HintSubPanel"); }, 2));
    // Calls the handler directly, so the open panel cannot simply block the pointer and the
    // component's own pause check is what is tested.
    level->Bottel->getComponent<Level22Selectobj>()->onPointerDown();
    EXPECT_FALSE(clip()->isPlaying());
    // The ignored press must leave the collider on, or the tap after closing the panel could not
    // work.
    EXPECT_TRUE(level->Bottel->getComponent<qb::Collider2D>()->enabled());
    click("Canvas/HintSubPanel/HintClose");
    // Closing takes effect once isPaused is cleared, so the tap waits for that, for 2 s at most.
    ASSERT_TRUE(runUntil([] { return !GameManager::manager->isPaused; }, 2));
    tap(bottle());
    EXPECT_TRUE(solved()) << "with the panel closed the bottle answers";
}

TEST_F(Level22Test, SolvedTheBottleDriftsOffThenTheGirlsWaveAndTheWinPanelComesOnTop) {
    tap(bottle());
    ASSERT_TRUE(solved());
    EXPECT_FALSE(level->Bottel->getComponent<qb::Collider2D>()->enabled()) << "one press only";
    EXPECT_TRUE(clip()->isPlaying());
    runFor(2.9);
    EXPECT_TRUE(shown("LevelContainer/Level22/Bottle")) << "still drifting";
    EXPECT_EQ(level->Girl1->animationName(), "idle");
    runFor(0.15);
    EXPECT_FALSE(shown("LevelContainer/Level22/Bottle")) << "gone 3 s after the press";
    EXPECT_EQ(level->Girl1->animationName(), "3");
    EXPECT_EQ(level->Girl2->animationName(), "3");
    runFor(1.25);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    // Takes the clock to about 5.85 s, just short of the 6 s at which the panel is due.
    runFor(1.55);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.15);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "3 s and 1 s, then winpopupinterval (2 s)";
}
