// Level 20 tests: the walkthrough, how far the fox mask must be pulled, the masks that are no
// disguise, and the ninja caught with the win panel timed from the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel20.h"

// Replays level 20 and then pulls masks on a live level, where the solve depends on getting far
// enough away from a start point instead of close to a target. The fox mask is a child of the
// disguise, so hiding the disguise takes the mask along and gives solved() its signal. The
// threshold is first tested by calling the level's check directly, then by real pulls, and the
// last test times the sequence from the release.
TEST(Level20Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwentyOne) {
    const nlohmann::json win = walkThroughLevel(20);
    EXPECT_EQ(dumpedField(win, "LevelContainer/Level20/Ninja", "SkeletonAnimation", "animation"),
              "idle 3");
    EXPECT_FALSE(
        win["objects"]["LevelContainer/Level20/Disguise"]["activeInHierarchy"].get<bool>());
}

class Level20Test : public LevelTest<PuzzleLevel20, 20> {
  protected:
    static constexpr const char* kFox = "LevelContainer/Level20/Disguise/MaskHome/FoxMask";
    static constexpr const char* kCat = "LevelContainer/Level20/CatMaskHome/CatMask";
    static constexpr const char* kBunny = "LevelContainer/Level20/BunnyMaskHome/BunnyMask";
    // Presses the mask where it rests, pulls it to `to` in two steps and lets go.
    void pull(qb::Vec3 from, qb::Vec3 to) {
        press(from);
        moveTo(qb::lerp(from, to, 0.5f));
        // The end point is reached by way of the midpoint, and the frame that follows lets the
        // mask catch up before it is let go.
        moveTo(to);
        frame();
        release();
    }
    qb::Vec3 home(const char* mask) const { return find(mask)->transform().position(); }
    // Reads the disguise because it disappears at the release itself, with no wait.
    bool solved() const { return !shown("LevelContainer/Level20/Disguise"); }
};

TEST_F(Level20Test, OnlyTheFoxMaskPulledMoreThanOnePointFiveFromItsPlaceSolves) {
    const qb::Vec3 parent = find(kFox)->transform().parent()->position();
    // Calling the check with made-up positions gives exact distances that a pointer drag might
    // miss slightly.
    level->CheckTaskCompletion(parent + qb::Vec3{0, 1.5f, 0}, parent);
    // The offset (0.9, 0, 1.2) has length 1.5, as 0.81 + 1.44 = 2.25. If depth were left out it
    // would be 0.9, so this case guards the limit together with the one above.
    level->CheckTaskCompletion(parent + qb::Vec3{0.9f, 0, 1.2f}, parent);
    frame();
    EXPECT_FALSE(solved()) << "1.5 exactly, in three dimensions, is not far enough";
    // The start points are all computed here, before the first pull, so every mask has to be back
    // in place when its turn comes. The solving case must stay last.
    const PointerCase<qb::Vec3> cases[] = {
        {"the cat mask pulled 4 up", home(kCat), home(kCat) + qb::Vec3{0, 4, 0}, false},
        {"the bunny mask pulled 5 aside", home(kBunny), home(kBunny) + qb::Vec3{-5, 1, 0}, false},
        {"the fox mask pulled 1.4 up", home(kFox), home(kFox) + qb::Vec3{0, 1.4f, 0}, false},
        {"the fox mask pulled 1.6 up", home(kFox), home(kFox) + qb::Vec3{0, 1.6f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pull(c.from, c.to);
        EXPECT_EQ(solved(), c.solves);
        // Leaves before the homecoming checks, since the solved fox mask is hidden with the
        // disguise and has no need to return.
        if (c.solves) break;
        // Enough time for a released mask to fly home, which the next press relies on.
        runFor(0.35);
        for (const char* mask : {kFox, kCat, kBunny})
            EXPECT_NEAR(find(mask)->transform().localPosition().y, 0, 1e-3) << mask << " is home";
    }
}

TEST_F(Level20Test, SolvedTheDisguiseGoesTheNinjaIsCaughtAndTheBoyLaughs) {
    // This pull is 2.5 long, clearly over 1.5.
    pull(home(kFox), home(kFox) + qb::Vec3{1.5f, 2.0f, 0});
    ASSERT_TRUE(solved());
    EXPECT_FALSE(shown(kFox)) << "the mask belongs to the disguise";
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->Assassin->animationName(), "idle 3");
    EXPECT_EQ(level->boy->animationName(), "idle");
    runFor(1.5);
    EXPECT_TRUE(level->Assassin->isComplete()) << "played once, holding its hands up";
    EXPECT_EQ(level->boy->animationName(), "idle3") << "1 s after the release";
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the mark waits its 1 s delay";
    // Reaches 2.25 s after the release: the boy's laugh at 1 s, the mark's own delay of 1 s, then
    // the short reveal.
    runFor(0.75);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    runFor(1.65);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(0.15);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "2 s, then winpopupinterval (2 s)";
}
