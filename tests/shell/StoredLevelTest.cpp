// Stored level tests: any value the settings hold starts a playable level, and Next stops at the
// maximum.
#include <algorithm>
#include <climits>

#include "GameFixture.h"
#include "platform/core/StoredLevel.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

namespace {

constexpr int kMax = qb::kMaxStoredLevel;

}  // namespace

class StoredLevelTest : public GameFixture {
  protected:
    long outOfRangeLines() const {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
            return l.find("Stored level") != std::string::npos &&
                   l.find("out of range") != std::string::npos;
        });
    }
    // The screen shows a level of the list with the caption of `level`.
    void expectPlaying(int level) {
        EXPECT_EQ(PuzzleManager::manager->Level(), level);
        EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level " + std::to_string(level));
        EXPECT_EQ(GameManager::manager->LevelContainer->children().size(), 1u);
        const int t = PuzzleManager::manager->levelindex + 1;
        EXPECT_TRUE(std::find(PuzzleManager::manager->lv.begin(), PuzzleManager::manager->lv.end(),
                              t) != PuzzleManager::manager->lv.end())
            << "template " << t;
    }
};

TEST_F(StoredLevelTest, EveryStoredValuePlaysALevelAndAValueOutOfRangeIsLoggedOnce) {
    struct Case {
        int stored;
        int played;
    };
    for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{INT_MIN, 1}, Case{1, 1}, Case{kMax, kMax},
                          Case{kMax + 1, kMax}, Case{INT_MAX, kMax}}) {
        SCOPED_TRACE(c.stored);
        const long before = outOfRangeLines();
        make();
        prefs.setInt("Current Levels", c.stored);
        boot();
        runFor(0.5);  // the caption reads the stored level every frame
        expectPlaying(c.played);
        EXPECT_EQ(outOfRangeLines() - before, c.stored == c.played ? 0 : 1);
        EXPECT_EQ(prefs.getInt("Current Levels", 0), c.stored) << "reading changes nothing";
        destroyGame();
    }
}

TEST_F(StoredLevelTest, NextStopsAtTheMaximumAndTheReloadedLevelPlays) {
    for (int start : {kMax - 1, INT_MAX}) {
        SCOPED_TRACE(start);
        make();
        prefs.setInt("Current Levels", start);
        boot();
        for (int next = 0; next < 2; ++next) {
            GameManager::manager->loadscenenext();
            runFor(2 * kDt);  // the load, then the new screen's first frame
            EXPECT_EQ(prefs.getInt("Current Levels", 0), kMax);
            expectPlaying(kMax);
        }
        destroyGame();
    }
}
