// Level 12 tests: the walkthrough, how near the target the real heart must be let go, the decoys,
// and the girl whose heart comes back.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel12.h"

// The girl with the heart is dumped in idle3, the animation that replaces her first idle 0.3 s
// after the heart is back.
TEST(Level12Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelThirteen) {
    const nlohmann::json win = walkThroughLevel(12);
    EXPECT_EQ(
        dumpedField(win, "LevelContainer/Level12/Girlwithheart", "SkeletonAnimation", "animation"),
        "idle3");
}

// Drives the level through real pointer input, as the coins and the present can be dragged too and
// have to be told from the heart. The outcome is read from the girl with the heart, who is shown
// once the level is solved.
class Level12Test : public LevelTest<PuzzleLevel12, 12> {
  protected:
    static constexpr const char* kHeart = "LevelContainer/Level12/Heart/HeartHome/HeartPiece";
    // Picks the mover up where it rests, carries it to `to` and lets go; then lets it fly home.
    void drop(const char* mover, qb::Vec3 to) {
        const qb::Vec3 home = find(mover)->transform().position();
        press(home);
        // Goes by way of the midpoint so that the mover is dragged in steps, then the frame before
        // the release lets it settle at the end position.
        moveTo(qb::lerp(home, to, 0.5f));
        moveTo(to);
        frame();
        release();
    }
    bool solved() const { return shown("LevelContainer/Level12/Girlwithheart"); }
};

TEST_F(Level12Test, OnlyTheRealHeartLetGoWithinOnePointThreeOfTheTargetSolves) {
    const qb::Vec3 t = level->target->position();
    level->CheckTaskCompletion(t + qb::Vec3{0, 1.3f, 0});
    // The sum 0.6084 + 1.0816 gives 1.69 again, so this point is exactly 1.3 away, though it looks
    // just 0.78 away from the front.
    level->CheckTaskCompletion(t + qb::Vec3{0.78f, 0, 1.04f});
    frame();
    EXPECT_FALSE(solved()) << "1.3 exactly, in three dimensions, is not near enough";
    const struct {
        const char* what;
        const char* mover;
        qb::Vec3 offset;  // from the target, where it is let go
        bool solves;
    } cases[] = {
        {"the coins on the target", "LevelContainer/Level12/Coins/CoinsHome/CoinBag", {}, false},
        {"the present on the target", "LevelContainer/Level12/Coins/GiftHome/Gift", {}, false},
        {"the heart 1.5 below", kHeart, {0, -1.5f, 0}, false},
        {"the heart 1.29 aside", kHeart, {1.29f, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drop(c.mover, t + c.offset);
        EXPECT_EQ(solved(), c.solves);
        // Solving hides the heart along with its home, so there is no flight back to wait for.
        if (c.solves) break;
        runFor(0.35);
        // The local position is measured from the mover's own home object, so zero means back in
        // place wherever that home stands in the scene.
        EXPECT_NEAR(find(c.mover)->transform().localPosition().y, 0, 1e-3) << "back in its place";
    }
}

TEST_F(Level12Test, SolvedTheGirlGetsHerHeartBackThenTheWinPanelOpens) {
    drop(kHeart, level->target->position());
    ASSERT_TRUE(solved());
    for (const char* gone : {"Heart", "Coins", "Girlwithoutheart"})
        EXPECT_FALSE(shown(std::string("LevelContainer/Level12/") + gone)) << gone;
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_EQ(level->Girlwithheart->animationName(), "idle");
    runFor(0.3);
    EXPECT_EQ(level->Girlwithheart->animationName(), "idle3") << "0.3 s later";
    // 0.3 + 0.95 = 1.25 s after the release, and the reveal must be finished: a rightClip of 0 is
    // fully uncovered.
    runFor(0.95);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    runFor(2.0);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    // The checks come at about 3.25 s and 3.35 s, on either side of 1.3 + 2 = 3.3 s.
    runFor(0.1);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "1.3 s, then winpopupinterval (2 s)";
}
