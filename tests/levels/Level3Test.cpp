// Level 3 tests: the walkthrough, the erased-percentage threshold, the pause, and the old man's
// fall.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel3.h"
#include "platform/core/RigidBody2D.h"

// Checks a level solved by rubbing away more than half of a bridge. rubTexels() removes an exact
// range of texels straight from the surface, and rubAndLift() then supplies the drag that updates
// progress and the release that judges it. Keeping the two apart lets the tests set the erased
// share precisely and see which step reads it. The last test follows the fall through the body's
// simulated flag and its height.
TEST(Level3Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelFour) {
    nlohmann::json win = walkThroughLevel(3);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level3/Bridge"]["activeInHierarchy"].get<bool>());
    EXPECT_GT(dumpedField(win, "LevelContainer/Level3/RubArea", "PuzzleLevel3", "progress"), 50);
}

class Level3Test : public LevelTest<PuzzleLevel3, 3> {
  protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function; without this wrapper
        // the lines below would go on to use a level that may not be there.
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        bridge = level->bridgeprogress;
        ASSERT_EQ(bridge->camera, level->levelcam) << "given after the wiring set levelcam";
        frame();
        texels = bridge->texels();
        // Stops the test if there are no texels, since every range below is worked out from
        // total().
        ASSERT_GT(texels.width, 0);
    }
    // The leading :: picks the free function; without it the name would find this member, which
    // takes other arguments.
    void rubTexels(long from, long to) { ::rubTexels(*bridge, *level->levelcam, from, to); }
    // A press, a few held frames and a release on the bridge's top left, which the first rows
    // rubbed away already, so the finger itself rubs nothing new.
    void rubAndLift() {
        const qb::Vec2 spot = bridge->texelCentre(texels.width / 4, texels.height / 8);
        press({spot.x, spot.y, 0});
        frame(), frame();
        release();
    }
    // The cast comes before the multiplication, so the product is formed in long.
    long total() const { return long(texels.width) * texels.height; }

    qb::EraseSurface* bridge = nullptr;
    qb::PixelSize texels;
};

TEST_F(Level3Test, ExactlyHalfRubbedDoesNotSolveAndFiftyOnePercentDoesOnRelease) {
    ASSERT_EQ(total() % 2, 0) << "the bridge's texels must halve exactly for this test";
    rubTexels(0, total() / 2);
    // Comparing floats exactly is sound here: half of an even count is exactly 0.5, which a float
    // holds without rounding.
    ASSERT_EQ(bridge->erasedFraction(), 0.5f);
    rubAndLift();
    EXPECT_EQ(bridge->erasedFraction(), 0.5f) << "the finger rubbed only what was gone";
    EXPECT_EQ(level->progress, 50);
    EXPECT_FALSE(level->isTaskComplete);
    EXPECT_TRUE(shown("LevelContainer/Level3/Bridge"));

    // Goes on from where the first range ended. Rounding up keeps the share from falling below 51
    // %: with 1001 texels, 510.51 becomes 511.
    rubTexels(total() / 2, long(std::ceil(total() * 0.51)));
    EXPECT_EQ(level->progress, 50) << "progress moves only with drags";
    rubAndLift();
    EXPECT_EQ(level->progress, 51);
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("LevelContainer/Level3/Bridge"));
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level3Test, DuringAPauseDragsAndReleasesAreIgnored) {
    // Three quarters is far above the limit, so the pause alone can keep the level unsolved.
    rubTexels(0, total() * 3 / 4);
    GameManager::manager->isPaused = true;
    rubAndLift();
    EXPECT_EQ(level->progress, 0);
    EXPECT_FALSE(level->isTaskComplete);
    GameManager::manager->isPaused = false;
    // The rubbing itself was kept through the pause; one drag and release outside it are enough to
    // solve.
    rubAndLift();
    EXPECT_TRUE(level->isTaskComplete);
}

TEST_F(Level3Test, SolvedTheOldManFallsAndIsGoneAfterTheWinPanelIsOnItsWay) {
    rubTexels(0, total() * 3 / 4);
    rubAndLift();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->GirlSkeleton->animationName(), "animation3");
    EXPECT_EQ(level->OldmanSkeleton->animationName(), "animation2");
    auto* body = level->OldmanSkeleton->gameObject().getComponent<qb::RigidBody2D>();
    const float standing = level->OldmanSkeleton->transform().position().y;
    // The clock stands at 0.55 s and then 0.65 s, on either side of the moment the body starts to
    // be simulated.
    runFor(0.55);
    EXPECT_FALSE(body->simulated);
    EXPECT_EQ(level->OldmanSkeleton->transform().position().y, standing);
    runFor(0.1);
    EXPECT_TRUE(body->simulated) << "gravity takes him 0.6 s after the release";
    runFor(1.0);
    EXPECT_LT(level->OldmanSkeleton->transform().position().y, standing - 3);
    EXPECT_TRUE(shown("LevelContainer/Level3/Oldman"));
    // Now at 2.65 s, just past 0.6 + 2 s. He was still there at 1.65 s, so he disappears between
    // the two checks.
    runFor(1.0);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "2 s after the hand-off at 0.6 s";
    EXPECT_FALSE(shown("LevelContainer/Level3/Oldman"));
}
