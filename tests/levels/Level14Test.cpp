// Level 14 tests: the walkthrough, how close the crab must land, the decoys, the still sea and
// the sea's four seconds before the win panel.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel14.h"
#include "platform/render/SpriteWaveEffect.h"

// The dump after the replay must show the shirt inactive, the same sign of success that the
// fixture's solved() reads.
TEST(Level14Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelFifteen) {
    const nlohmann::json win = walkThroughLevel(14);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(
        win["objects"]["LevelContainer/Level14/Girl/Tshirt"]["activeInHierarchy"].get<bool>());
}

// Uses the base's drop helpers with the shirt as the sign: it is shown until the crab is let go
// close enough.
class Level14Test : public DropLevelTest<PuzzleLevel14, 14> {
  protected:
    static constexpr const char* kTshirt = "LevelContainer/Level14/Girl/Tshirt";
    // One of the items on the towel: "Crab", "Ball", "Sunglasses" or "IceCream".
    qb::GameObject* item(const std::string& name) const {
        // Every item sits under a home object named after it, so "Crab" leads to
        // Items/CrabHome/Crab.
        return find("LevelContainer/Level14/Items/" + name + "Home/" + name);
    }
    bool solved() const override { return !shown(kTshirt); }
};

TEST_F(Level14Test, TheCrabsReleaseSolvesOnlyLessThanHalfAUnitFromTheTarget) {
    // The limit is strict, so exactly 0.5 along any axis fails. The fourth offset is about 0.35
    // away seen flat but about 0.53 with depth, as 0.0625 + 0.0625 + 0.16 = 0.285, and so fails as
    // well. The solving release stands last.
    expectReleases({
        {{0.5f, 0, 0}, false},
        {{0, -0.5f, 0}, false},
        {{0, 0, 0.5f}, false},  // depth counts
        {{0.25f, 0.25f, 0.4f}, false},
        {{0.49f, 0, 0}, true},
    });
}

TEST_F(Level14Test, OnlyTheCrabCarriedOntoTheShirtSolvesAndEveryItemFliesHome) {
    // The wrong items are let go right on the target, so it is the item and not the distance that
    // rejects them. The crab then fails at 1.6 away and solves at about 0.14.
    expectCarries({
        {item("Ball"), {}, false},
        {item("Sunglasses"), {}, false},
        {item("IceCream"), {}, false},
        {item("Crab"), {0, 1.6f, 0}, false},  // on her head
        {item("Crab"), {0.1f, 0.1f, 0}, true},
    });
}

TEST_F(Level14Test, TheSeaStaysStillUntilSolvedThenPlaysFourSecondsBeforeTheWinPanel) {
    auto* wave = level->seawaveanimation->gameObject().getComponent<qb::SpriteWaveEffect>();
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->enabled()) << "switched off on the first frame";
    EXPECT_FALSE(level->seawaveanimation->isPlaying());
    // Opening and closing the hint panel leaves the hint container active. Without this detour,
    // the check that solving hides it would prove nothing.
    click("Canvas/HintBtn");
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/HintSubPanel"); }, 2));
    click("Canvas/HintSubPanel/HintClose");
    // The game is paused while the hint is open, so wait for it to resume before dragging the crab
    // and timing the sea.
    ASSERT_TRUE(runUntil([] { return !GameManager::manager->isPaused; }, 2));
    ASSERT_TRUE(level->HintsContainer->activeSelf());

    carry(*item("Crab"), target());
    EXPECT_FALSE(shown(kTshirt));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_TRUE(level->seawaveanimation->isPlaying());
    EXPECT_EQ(level->Girl->animationName(), "idle4");
    runFor(3.9);
    EXPECT_TRUE(shown("Canvas/HintBtn")) << "the hint button stays for the sea's four seconds";
    EXPECT_EQ(level->Girl->animationName(), "idle4");
    // 3.9 + 0.15 = 4.05 s, just past the sea's four seconds.
    runFor(0.15);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_EQ(level->Girl->animationName(), "idle3");
    EXPECT_FALSE(wave->enabled()) << "nothing switches the wave back on";
    // Uses the level's own interval. The checks fall 0.15 s before and 0.25 s after the moment the
    // panel is due, which is 4 s plus that interval.
    runFor(level->winpopupinterval - 0.2);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.4);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}

TEST_F(Level14Test, EachCloseDropStartsTheSequenceAgain) {
    level->CheckTaskCompletion(target());
    // Lets the first sequence run past its four seconds, so that idle4 coming back can only be the
    // work of the second drop.
    runFor(4.1);
    ASSERT_EQ(level->Girl->animationName(), "idle3");
    level->CheckTaskCompletion(target() + qb::Vec3{0, 0.2f, 0});
    EXPECT_EQ(level->Girl->animationName(), "idle4") << "no solved flag holds the second drop back";
    EXPECT_TRUE(level->seawaveanimation->isPlaying());
}
