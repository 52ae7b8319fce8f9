// Progression tests: stored level to template, the order-list extension, levels past the list.
#include <filesystem>

#include "GameFixture.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

class ProgressionTest : public GameFixture {};

TEST_F(ProgressionTest, StoredLevelIsReadAfreshAndWrittenAtOnce) {
    boot();
    PuzzleManager::manager->setLevel(8);
    EXPECT_EQ(PuzzleManager::manager->Level(), 8);
    EXPECT_EQ(prefs.getInt("Current Levels", 0), 8);
    prefs.setInt("Current Levels", 9);  // another writer
    EXPECT_EQ(PuzzleManager::manager->Level(), 9);
}

TEST_F(ProgressionTest, ExtensionAppendsTwoHundredBlocksOfFreshOrderings) {
    boot();
    PuzzleManager& pm = *PuzzleManager::manager;
    pm.lv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 27, 21, 30, 22, 29, 23, 28, 24, 26, 25};
    auto handle = pm.startSequence(pm.makelv_squence());
    EXPECT_EQ(pm.lv.size(), 20u) << "the first step waits a frame";
    frame();
    ASSERT_TRUE(handle.done());
    ASSERT_EQ(pm.lv.size(), 4020u);
    for (size_t block = 0; block < 200; ++block) {
        const auto first = pm.lv.begin() + 20 + block * 20;
        std::vector<int> low(first, first + 10), high(first + 10, first + 20);
        std::sort(low.begin(), low.end());
        std::sort(high.begin(), high.end());
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(low[i], 11 + i) << "block " << block;
            ASSERT_EQ(high[i], 21 + i) << "block " << block;
        }
    }
}

TEST_F(ProgressionTest, SceneOrderListIsThirtyLevelsThenTheSeededExtension) {
    boot();
    PuzzleManager& pm = *PuzzleManager::manager;
    const std::vector<int> stored = pm.lv;
    ASSERT_GT(stored.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(stored[k], k + 1);
    pm.lv.assign(stored.begin(), stored.begin() + 30);
    pm.startSequence(pm.makelv_squence());
    frame();
    if (pm.lv != stored) {
        std::string list;
        for (int t : pm.lv) list += std::to_string(t) + ",";
        FAIL() << "the scene's lv is not the seeded extension; it should be:\n[" << list << "]";
    }
}

TEST_F(ProgressionTest, LevelsPastTheListOrWithoutATemplateStillPlay) {
    // The first stored level whose template has no file yet (templates are added level by level).
    int missing = 0;
    for (int t = 1; t <= 30 && !missing; ++t)
        if (!std::filesystem::exists(std::string(QB_SOURCE_DIR) + "/assets/templates/level" +
                                     (t < 10 ? "0" : "") + std::to_string(t) + ".json"))
            missing = t;
    make();
    if (missing) prefs.setInt("Current Levels", missing);  // lv starts 1, 2, ..., 30
    boot();
    if (missing) {
        const int t = PuzzleManager::manager->templateFor(missing);
        EXPECT_NE(t, missing);
        EXPECT_EQ(PuzzleManager::manager->levelindex, t - 1);
        EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level " + std::to_string(missing));
        EXPECT_EQ(GameManager::manager->LevelContainer->children().size(), 1u)
            << "a level is on screen";
        EXPECT_TRUE(log.contains("Stored level " + std::to_string(missing) + " plays template"));
    }

    PuzzleManager& pm = *PuzzleManager::manager;
    const int size = static_cast<int>(pm.lv.size());
    for (int stored : {size, size + 1, size * 3 + 7, 2000000000}) {
        const int played = pm.templateFor(stored);
        EXPECT_GE(played, 1) << stored;
        EXPECT_LE(played, 30) << stored;
    }
}
