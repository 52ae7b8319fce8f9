// Tests of the older Level1 (rub the wall away) and Level2 (find the heart) scripts, each in its
// own template in place of the level being played.
#include "LevelFixture.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "platform/core/SceneLoader.h"

// Both tests begin with load(), so the GameManager and the canvas are those of a real boot of
// level 1, and only the template under LevelContainer differs. That is why the checks on the hint
// button and the win panel can use the same paths as for any other level.
class OlderLevelsTest : public LevelFixture {
  protected:
    // Boots level 1, then swaps its template for the older one.
    void load(const std::string& file) {
        // A failed ASSERT leaves load() alone, not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_NE(bootLevel(1), nullptr);
        engine->destroy(*find("LevelContainer/Level1"));
        frame();
        engine->instantiate(file, &find("LevelContainer")->transform());
        // Gives the new script its first frame before a test reads its texts or its camera.
        frame();
    }
    // A missing row yields a text that names it, so the comparison fails readably instead of going
    // through a null pointer.
    std::string hint(const std::string& row) const {
        const auto* cells = engine->loader().texts().row(row);
        return cells ? cells->front() : "(no row " + row + ")";
    }
};

TEST_F(OlderLevelsTest, Level1FinishesWhenMoreThanHalfTheWallIsRubbedEvenInAPause) {
    ASSERT_NO_FATAL_FAILURE(load("templates/level1_erase.json"));
    auto* level = find("LevelContainer/Level1Erase/EraseArea")->getComponent<Level1>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->HintString, hint("level1_erase.hint")) << "the row named after the template";
    ASSERT_EQ(level->boyprogress->camera, engine->mainCamera()) << "the level camera, given";
    GameManager::manager->isPaused = true;  // the older script does not look at the pause
    const qb::Vec3 wall = level->erasablesprite->transform().position();
    press(wall + qb::Vec3{-2, 1.8f, 0});
    // One unbroken press covers five rows 0.9 apart, nine stops of 0.5 in each, 45 moves in all.
    for (float y : {1.8f, 0.9f, 0.f, -0.9f, -1.8f})
        for (float x = -2; x <= 2; x += 0.5f) moveTo(wall + qb::Vec3{x, y, 0});
    release();
    EXPECT_GT(level->progress, 50);
    EXPECT_TRUE(level->isTaskFinish);
    EXPECT_FALSE(level->erasablesprite->activeSelf());
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    // Leaves the win panel ample time to come up, so its absence means something.
    runFor(8);
    EXPECT_FALSE(shown("Canvas/WinsubPanel")) << "the older script never reaches the win panel";
}

TEST_F(OlderLevelsTest, Level2FindsTheHeartWithinTwoUnitsAndSitsAboveTheFingerOnThePhone) {
    ASSERT_NO_FATAL_FAILURE(load("templates/level2_drag.json"));
    auto* level = find("LevelContainer/Level2Drag/MagnifierHome/Magnifier")->getComponent<Level2>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->HintString, hint("level2_drag.hint"));
    const qb::Vec3 heart = level->heartsprite->transform().position();
    const qb::Vec3 home = level->transform().position();
    press(home);
    moveTo(heart + qb::Vec3{2.1f, 0, 0});
    frame();
    release();
    EXPECT_FALSE(level->isTaskComplete) << "2.1 from the heart is too far";
    runFor(0.2);

    engine->input().setTouchPlatform(true);
    GameManager::manager->isPaused = true;  // ignored by the older script
    press(home);
    // The finger ends at (-2.5, -3) from the heart, about 3.9 away and out of reach. With the (+3,
    // +3) offset the magnifier is at (0.5, 0), so only a distance measured from the magnifier
    // itself completes the task.
    moveTo(heart - qb::Vec3{3, 3, 0} + qb::Vec3{0.5f, 0, 0});
    frame();
    EXPECT_NEAR(level->transform().position().x, heart.x + 0.5f, 1e-3)
        << "(+3, +3) from the finger";
    release();
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->heartsprite->maskInteraction, qb::MaskInteraction::None);
    EXPECT_TRUE(shown("LevelContainer/Level2Drag/HeartParticle"));
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    runFor(8);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
}
