// Level 6 tests: the walkthrough, the sun's share of the night that solves, the rest of the
// night that never counts, and the morning's order of events.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel6.h"

// Replays level 6 to its win panel, then drives the booted level directly. The tests rub a counted
// number of texels off a night surface with rubTexels, which goes round the pointer, and then
// press, hold and release with rubAndLift so that the script gets its pointer events. The sun and
// the full night are two separate surfaces, and progress follows the sun's share alone. The last
// test steps through the solved sequence with runFor, where each time adds to those before it.
TEST(Level6Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelSeven) {
    nlohmann::json win = walkThroughLevel(6);
    ASSERT_TRUE(win.is_object());
    for (const char* night : {"LevelContainer/Level6/NightSun", "LevelContainer/Level6/NightFull"})
        EXPECT_FALSE(win["objects"][night]["activeInHierarchy"].get<bool>()) << night;
    EXPECT_TRUE(
        win["objects"]["LevelContainer/Level6/Flash/SunRays"]["activeInHierarchy"].get<bool>());
    EXPECT_GT(dumpedField(win, "LevelContainer/Level6/RubArea", "PuzzleLevel6", "progress"), 70);
}

class Level6Test : public LevelTest<PuzzleLevel6, 6> {
  protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // a missing script would leave level null for the next line to dereference.
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        sun = level->NightSun;
        for (qb::EraseSurface* night : {level->NightFull, sun})
            ASSERT_EQ(night->camera, level->levelcam) << "given after the wiring set levelcam";
        frame();
        // With no texels, any share of them would be 0 and rubTexels would loop over nothing.
        ASSERT_GT(sun->texels().width, 0);
    }
    long sunTexels() const { return long(sun->texels().width) * sun->texels().height; }
    // A press, a few held frames and a release on the sun's top left corner, which the first
    // rows rubbed away already, so the finger itself uncovers nothing new.
    void rubAndLift() {
        // On a sun of 64 by 64 texels this is column 8, row 4, well inside the 44 full rows that a
        // 70 percent rub clears.
        const qb::Vec2 spot = sun->texelCentre(sun->texels().width / 8, sun->texels().height / 16);
        press({spot.x, spot.y, 0});
        frame(), frame();
        release();
    }

    qb::EraseSurface* sun = nullptr;
};

TEST_F(Level6Test, SeventyPercentOfTheSunUncoveredDoesNotSolveAndSeventyOneDoesOnRelease) {
    const struct {
        float share;
        float progress;
        bool solves;
    } cases[] = {{0.70f, 70, false}, {0.71f, 71, true}};
    // The solving row must stay last, because solving hides both surfaces and turns the collider
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // The range starts at 0 in both rows, so the second goes over erased texels again and adds
        // only the difference: of 100 by 100 texels, 7000 are gone after the first row and 7100
        // after the second.
        rubTexels(*sun, *level->levelcam, 0, long(std::ceil(sunTexels() * c.share)));
        rubAndLift();
        EXPECT_EQ(level->progress, c.progress);
        EXPECT_EQ(level->isTaskComplete, c.solves);
        EXPECT_EQ(shown("LevelContainer/Level6/NightSun"), !c.solves);
        EXPECT_EQ(shown("LevelContainer/Level6/NightFull"), !c.solves);
        EXPECT_EQ(level->col->enabled(), !c.solves);
    }
}

TEST_F(Level6Test, RubbingTheRestOfTheNightNeverSolves) {
    // A finger across the right panes, well away from the moon.
    press({0.8f, 8.0f, 0});
    // Eleven rows from 8.0 down to 3.0, each crossed from x 0.8 to 3.2.
    for (float y = 8.0f; y > 2.6f; y -= 0.5f)
        for (float x : {0.8f, 3.2f}) moveTo({x, y, 0});
    frame();
    release();
    EXPECT_GT(level->NightFull->erasedFraction(), 0.2f);
    EXPECT_EQ(sun->erasedFraction(), 0);
    EXPECT_EQ(level->progress, 0);

    rubTexels(*level->NightFull, *level->levelcam, 0,
              long(level->NightFull->texels().width) * level->NightFull->texels().height);
    ASSERT_EQ(level->NightFull->erasedFraction(), 1);
    // Nothing has rubbed the sun here, so this press may itself uncover a little of its corner;
    // the check is that the level stays unsolved, not that progress is 0.
    rubAndLift();
    EXPECT_FALSE(level->isTaskComplete) << "the whole sky but the sun is still night";
}

TEST_F(Level6Test, SolvedAFlashThenBatsAndTheMorningThenTheGirlWakesAndKicksOffHerBlanket) {
    qb::SpriteRenderer* flash = level->flash;
    // Picked by its place among the children, so reordering them in the template changes what is
    // checked.
    qb::GameObject* rays = &flash->transform().children().front()->gameObject();
    EXPECT_FALSE(rays->activeSelf());
    rubTexels(*sun, *level->levelcam, 0, sunTexels());
    rubAndLift();
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_TRUE(rays->activeSelf()) << "the flash's first child shows with it";
    EXPECT_FALSE(shown("LevelContainer/Level6/BatParticle"));

    // Counted from the release, the checks fall at 0.45, 0.55, 1.55, 2.55 and 3.55 s, each just
    // before or after a change: the bats at 0.5, the flash clear at 1.5, the girl awake at 2.5 and
    // the full morning at 3.5.
    runFor(0.45);
    EXPECT_GT(flash->color().a, 0.8f) << "white in 0.5 s";
    EXPECT_FALSE(shown("LevelContainer/Level6/BatParticle"));
    runFor(0.1);
    EXPECT_TRUE(shown("LevelContainer/Level6/BatParticle"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_LT(level->fxcirclefade->offsetAmount, -0.1f) << "the morning opens from nothing";
    runFor(1.0);
    EXPECT_NEAR(flash->color().a, 0, 1e-3) << "and clear 1 s later";
    EXPECT_EQ(level->GirlSkeleton->animationName(), "idle");
    EXPECT_FALSE(level->BlanketAnimation->isPlaying());

    runFor(1.0);
    EXPECT_EQ(level->GirlSkeleton->animationName(), "animation2") << "2 s after the bats";
    EXPECT_TRUE(level->BlanketAnimation->isPlaying());
    // About 2.05 s into the 3 s opening, so the value must lie strictly between its start and 1.
    const float grown = level->fxcirclefade->offsetAmount;
    EXPECT_GT(grown, 0.3f);
    EXPECT_LT(grown, 1);
    runFor(1.0);
    EXPECT_FLOAT_EQ(level->fxcirclefade->offsetAmount, 1) << "the whole morning after 3 s";
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(level->winpopupinterval);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
    EXPECT_TRUE(level->GirlSkeleton->isComplete()) << "awake, holding her pose";
}
