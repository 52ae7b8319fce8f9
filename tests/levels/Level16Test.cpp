// Level 16 tests: the walkthrough, how near the doghouse the bone must be let go, the pause, and
// the puppy's run.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel16.h"
#include "platform/anim/ClipAnimation.h"

// Replays level 16 through the shared walkthrough and reads the resulting JSON dump, then drives a
// live level through the carry fixture to pin down its rules. The fixture tests carry the bone
// with the pointer or call the release handler directly, and read the outcome from the level's
// public fields and the scene's visible objects. Solving switches the collider off and changes
// what is drawn, so misses have to come before the drop that solves.
TEST(Level16Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelSeventeen) {
    const nlohmann::json win = walkThroughLevel(16);
    // Stops here if the walkthrough gave no object, because indexing a const JSON value that is
    // not an object throws.
    ASSERT_TRUE(win.is_object());
    EXPECT_TRUE(dumpedField(win, "LevelContainer/Level16/BoneHome/Bone", "PuzzleLevel16",
                            "isTaskComplete"));
    EXPECT_FALSE(win["objects"]["LevelContainer/Level16/Girl1"]["activeInHierarchy"].get<bool>());
}

using Level16Test = CarryLevelTest<PuzzleLevel16, 16>;

TEST_F(Level16Test, ABoneLetGoLessThanOnePointOneFromTheDoghouseSolves) {
    // Exactly 1.1 on each axis in turn still misses, so the comparison is strict and depth counts
    // as much as width and height. The one solving offset, 1.09, stands last because the level
    // cannot be solved a second time.
    expectLetGoes({
        {{1.1f, 0, 0}, false},
        {{0, -1.1f, 0}, false},
        {{0, 0, 1.1f}, false},
        {{0, 1.5f, 0}, false},
        {{1.09f, 0, 0}, true},
    });
    EXPECT_EQ(level->lastpos, qb::Vec3{});
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level16Test, TheBoneFollowsThePointerAndFliesHomeFromAFarDrop) {
    const qb::Vec3 home = level->transform().position();
    // The offset (2, 1) is about 2.24 from the target, well beyond the 1.1 limit.
    const qb::Vec3 far = target() + qb::Vec3{2, 1, 0};
    press(home);
    moveTo(far);
    frame();
    EXPECT_NEAR(level->transform().position().x, far.x, 1e-3) << "carried under the pointer";
    EXPECT_NEAR(level->transform().position().y, far.y, 1e-3);
    release();
    EXPECT_NEAR(level->lastpos.x, far.x, 1e-3);
    EXPECT_FALSE(level->isTaskComplete);
    // Gives the bone time to fly back. Local x is measured from its parent, so 0 means home. The
    // next drop is about 0.42 from the target and solves.
    runFor(0.25);
    EXPECT_NEAR(level->transform().localPosition().x, 0, 1e-3);
    carry(target() + qb::Vec3{0.3f, 0.3f, 0});
    EXPECT_TRUE(level->isTaskComplete);
}

TEST_F(Level16Test, WhileTheHintPanelIsOpenAPressStartsNoDragAndAReleaseIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(expectTheHintPanelToHoldTheObject());
    EXPECT_EQ(level->lastpos, qb::Vec3{});
    level->transform().setPosition(target());  // where the held bone has followed the pointer
    // Calling the handler without a press shows that the release judges only where the bone is,
    // not whether a drag was started.
    level->onPointerUp();
    EXPECT_TRUE(level->isTaskComplete) << "with the panel closed the same release solves";
}

TEST_F(Level16Test, SolvedThePuppyRunsOutInFullAndTheGirlOpensHerArms) {
    EXPECT_EQ(level->Dog->maskInteraction(), qb::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(level->Girl1Open->maskInteraction(), qb::MaskInteraction::VisibleInsideMask);
    auto* run = level->Dog->gameObject().getComponent<qb::ClipAnimation>();
    // Checked before the solve so that the later isPlaying test proves the solve started the clip.
    EXPECT_FALSE(run->isPlaying());
    const qb::Vec3 doghouse = level->Dog->transform().position();
    carry(target());
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_FALSE(shown("LevelContainer/Level16/Girl1"));
    EXPECT_EQ(level->Dog->maskInteraction(), qb::MaskInteraction::None);
    EXPECT_EQ(level->Girl1Open->maskInteraction(), qb::MaskInteraction::None);
    EXPECT_EQ(level->Dog->animationName(), "run");
    EXPECT_EQ(level->Girl1Open->animationName(), "idle2");
    EXPECT_TRUE(run->isPlaying());

    // Lets the bone settle first, since its position is about to be sampled as the home point to
    // press.
    runFor(0.25);
    const qb::Vec3 home = level->transform().position();
    press(home);
    moveTo(home + qb::Vec3{2, 2, 0});
    frame();
    EXPECT_EQ(level->transform().localPosition(), qb::Vec3{}) << "a solved level's bone stays home";
    release();
    runFor(1.65);
    EXPECT_GT(level->Dog->transform().position().x, doghouse.x + 3) << "out on the lawn";
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(level->winpopupinterval + 0.3);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
