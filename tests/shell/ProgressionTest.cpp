// Progression tests: stored level to template, the order-list extension, levels past the list.
#include "GameFixture.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

// Drives the level progression through a booted game: tests change the stored level or the order
// list on PuzzleManager, then compare the chosen template, the caption and the log. The first
// tests use the game that plain boot() brings up. The last one needs bootSmallGame, because its
// expectations rest on which template files exist.
class ProgressionTest : public GameFixture {
  protected:
    // A game of its own under tests/shell/data/progression: the progression's parts of the boot
    // and main scenes, the order list 1, 2, 3, and files for templates 1 and 3 only (template 2
    // never has one).
    void bootSmallGame(int storedLevel) {
        // Called once per case in a loop, so the game of the case before has to go before the next
        // is made.
        destroyGame();
        make({1080, 1920}, std::string(QB_SOURCE_DIR) + "/tests/shell/data/progression");
        // Stored ahead of boot(), because the level that boot brings up is chosen from it.
        prefs.setInt("Current Levels", storedLevel);
        boot();
    }
};

TEST_F(ProgressionTest, StoredLevelIsReadAfreshAndWrittenAtOnce) {
    boot();
    PuzzleManager::manager->setLevel(8);
    EXPECT_EQ(PuzzleManager::manager->Level(), 8);
    EXPECT_EQ(prefs.getInt("Current Levels", 0), 8);
    // Goes round setLevel on purpose: a level cached in PuzzleManager would still answer 8 below.
    prefs.setInt("Current Levels", 9);  // another writer
    EXPECT_EQ(PuzzleManager::manager->Level(), 9);
}

TEST_F(ProgressionTest, ExtensionAppendsTwoHundredBlocksOfFreshOrderings) {
    boot();
    PuzzleManager& pm = *PuzzleManager::manager;
    // Twenty entries with nothing from 11 to 20, so the blocks checked below can't be mistaken for
    // copies of this list.
    pm.lv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 27, 21, 30, 22, 29, 23, 28, 24, 26, 25};
    auto handle = pm.startSequence(pm.makelv_squence());
    EXPECT_EQ(pm.lv.size(), 20u) << "the first step waits a frame";
    frame();
    ASSERT_TRUE(handle.done());
    // 20 entries kept plus 200 blocks of 20 make 4020. It must be an ASSERT, since the iterators
    // below would run off a shorter list.
    ASSERT_EQ(pm.lv.size(), 4020u);
    for (size_t block = 0; block < 200; ++block) {
        // Skips the 20 preset entries: block 0 covers indexes 20 to 39, block 199 covers 4000 to
        // 4019.
        const auto first = pm.lv.begin() + 20 + block * 20;
        std::vector<int> low(first, first + 10), high(first + 10, first + 20);
        // Sorting drops the shuffled order, so each half only has to hold its ten templates once
        // each: 11 to 20, then 21 to 30.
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
    // Cuts the list back to what the extension starts from and generates it again; this can match
    // the stored list only while the generator gives the same orderings on every run.
    pm.lv.assign(stored.begin(), stored.begin() + 30);
    pm.startSequence(pm.makelv_squence());
    frame();
    // Compared by hand rather than with EXPECT_EQ so that a failure prints the whole regenerated
    // list, ready to replace the scene's.
    if (pm.lv != stored) {
        std::string list;
        for (int t : pm.lv) list += std::to_string(t) + ",";
        FAIL() << "the scene's lv is not the seeded extension; it should be:\n[" << list << "]";
    }
}

TEST_F(ProgressionTest, LevelsPastTheListOrWithoutATemplateStillPlay) {
    struct Boot {
        int stored, played;
        const char* logged;  // null when the planned template plays
    };
    for (const Boot& b : {
             Boot{1, 1, nullptr},
             Boot{2, 3, "Stored level 2 plays template 3 (template 2 has no file)"},
             Boot{4, 1, "Stored level 4 plays template 1 (past the end of the order list)"},
         }) {
        SCOPED_TRACE("stored level " + std::to_string(b.stored));
        bootSmallGame(b.stored);
        // levelindex counts from zero, so template 3 is index 2. The caption keeps the stored
        // level, whichever template stands in for it.
        EXPECT_EQ(PuzzleManager::manager->levelindex, b.played - 1);
        EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level " + std::to_string(b.stored));
        const auto& shown = GameManager::manager->LevelContainer->children();
        ASSERT_EQ(shown.size(), 1u) << "a level is on screen";
        EXPECT_EQ(shown[0]->gameObject().name(), "Level" + std::to_string(b.played));
        if (b.logged)
            EXPECT_TRUE(log.contains(b.logged));
        else
            EXPECT_FALSE(log.contains("Stored level " + std::to_string(b.stored) + " plays"));
    }

    // The first thirty entries of `head` (filled up with template 1), then the extension.
    auto list = [](std::vector<int> head, const std::vector<int>& extension) {
        // With an empty head and the extension {3, 1} this gives thirty 1s, then 3 and 1: stored
        // levels 31 and 32 are the extension.
        head.resize(30, 1);
        head.insert(head.end(), extension.begin(), extension.end());
        return head;
    };
    struct Case {
        std::vector<int> lv;
        int stored, played;
        const char* why;
    };
    // For levels past the end only the extension repeats: with 32 entries, level 33 is (33 - 31) %
    // 2 = 0, its first entry, template 3. Level 2000000001 also leaves remainder 0.
    const Case cases[] = {
        {{1, 2, 3}, 1, 1, "a template with its file plays"},
        {{1, 2, 3}, 2, 3, "one without a file: the next one that has"},
        {{1, 2, 3}, 0, 1, "a stored level below one counts as the first"},
        {{1, 2, 3}, 4, 1, "past a list of under thirty the whole list repeats"},
        {{3, 2}, 2, 3, "skipping forward wraps around the end of the list"},
        {list({}, {3, 1}), 31, 3, "past the first thirty the extension plays"},
        {list({}, {3, 1}), 33, 3, "and repeats without the first thirty"},
        {list({}, {3, 1}), 2000000001, 3, "however high the stored level"},
        {list({}, {3, 2}), 32, 3, "in the extension, the next one with a file"},
        {list({2, 3}, {2, 2}), 31, 3, "none ahead has a file: the list's first that has"},
        {{2, 2}, 1, 2, "no template has a file: the planned one"},
        {{}, 5, 1, "an empty list plays the first template"},
    };
    // Still the small game from the last pass of the loop above, so templates 1 and 3 have files
    // and 2 has none; every expected value below depends on that.
    PuzzleManager& pm = *PuzzleManager::manager;
    for (const Case& c : cases) {
        pm.lv = c.lv;
        EXPECT_EQ(pm.templateFor(c.stored), c.played)
            << c.why << " (stored level " << c.stored << ")";
    }
}
