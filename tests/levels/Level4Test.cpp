// Level 4 tests: the walkthrough, how far the real mask must be pulled, the decoy, and the
// crown's move with the win panel timed from the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel4.h"
#include "platform/anim/ClipAnimation.h"

// Checks a level solved by pulling one of two masks away from its place. pull() acts as the finger
// would, while the exact limit is tested by calling the level's own check with chosen positions.
// Solving is read from Mask1 being gone. The last test then follows the crown, which gets a new
// parent at once and moves to it over time, with all times counted from the release.
TEST(Level4Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelFive) {
    const nlohmann::json win = walkThroughLevel(4);
    // The path itself is the check: the crown is found under CrownPlace only after it has been
    // given its new parent.
    EXPECT_TRUE(win.contains("objects") &&
                win["objects"].contains("LevelContainer/Level4/CrownPlace/Crown"));
}

class Level4Test : public LevelTest<PuzzleLevel4, 4> {
  protected:
    static constexpr const char* kRealMask = "LevelContainer/Level4/Mask1/Mask1Home/FaceMask";
    static constexpr const char* kDecoy = "LevelContainer/Level4/Mask2/Mask2Home/EyeMask";
    // Press the mask where it rests, pull it by `by` and let go; then let it fly home.
    void pull(const char* mask, qb::Vec3 by) {
        // Home is wherever the mask is at this moment, so a mask still flying back must be given
        // time to land before the next pull.
        const qb::Vec3 home = find(mask)->transform().position();
        press(home);
        moveTo(home + by * 0.5f);
        // The move is made in two steps, half the way and then all of it, so that the mask is
        // dragged and does not jump.
        moveTo(home + by);
        frame();
        release();
    }
    bool solved() const { return !shown("LevelContainer/Level4/Mask1"); }
};

TEST_F(Level4Test, TheRealMaskSolvesOnlyWhenPulledMoreThanOneUnit) {
    const qb::Vec3 parent = find(kRealMask)->transform().parent()->position();
    // Both offsets have length 1: the second is the root of 0.36 + 0.64, with part of it in depth,
    // which a drag across the screen would not give.
    level->CheckTaskCompletion(parent + qb::Vec3{1, 0, 0}, parent);
    level->CheckTaskCompletion(parent + qb::Vec3{0, -0.6f, 0.8f}, parent);
    frame();
    EXPECT_FALSE(solved()) << "1.0 exactly, in three dimensions, is not enough";
    pull(kRealMask, {0, 0.9f, 0});
    // Lets the mask fly home, or the pull of 1.1 would be measured by the test from the wrong
    // start.
    runFor(0.3);
    EXPECT_FALSE(solved());
    pull(kRealMask, {0, 1.1f, 0});
    EXPECT_TRUE(solved());
}

TEST_F(Level4Test, TheOtherMaskNeverSolvesHoweverFarItIsPulled) {
    // The shortest of these pulls, 1.1, already solves with the real mask, so the distance is not
    // what stops the decoy.
    for (float far : {1.1f, 3.0f, 6.0f}) {
        pull(kDecoy, {0, far, 0});
        runFor(0.3);
    }
    EXPECT_FALSE(solved());
    EXPECT_TRUE(shown(kDecoy));
    EXPECT_NEAR(find(kDecoy)->transform().localPosition().y, 0, 1e-3) << "back in its place";
}

TEST_F(Level4Test, SolvedTheCrownMovesOverAndTheWinPanelCountsFromTheRelease) {
    pull(kRealMask, {0.5f, 2.5f, 0});
    ASSERT_TRUE(solved());
    qb::Transform* crown = level->crownimg;
    EXPECT_EQ(crown->parent(), level->crowncontainer);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    runFor(0.5);
    // After 0.5 s the crown has taken on its new parent's frame: position and rotation zero, scale
    // 1.
    EXPECT_NEAR(crown->localPosition().x, 0, 1e-4);
    EXPECT_NEAR(crown->localPosition().y, 0, 1e-4);
    EXPECT_NEAR(crown->localRotation(), 0, 1e-3);
    EXPECT_NEAR(crown->localScale().x, 1, 1e-4);
    EXPECT_TRUE(shown("LevelContainer/Level4/Mask2")) << "the eye mask is still dissolving";
    auto* shine = crown->gameObject().getComponent<qb::ClipAnimation>();
    // Still off while the crown has just arrived, which shows that the clip waits for its own time
    // and not for the move.
    EXPECT_FALSE(shine->enabled());
    runFor(0.55);
    EXPECT_TRUE(shine->enabled()) << "the crown's clip starts 1 s after the release";
    EXPECT_FALSE(shown("LevelContainer/Level4/Mask2"));
    EXPECT_EQ(level->RealMissworldSkeleton->animationName(), "2");
    EXPECT_EQ(level->FakeMissworldSkeleton->animationName(), "animation2");
    // 0.5 + 0.55 + 0.85 makes 1.9 s, just before the panel is due; the next check is at 2.05 s.
    // The crown's 1 s wait is not added to winpopupinterval.
    runFor(0.85);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.15);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval (2 s) after the release";
}
