// Level 18 tests: the walkthrough, how close the scissors must land, the decoys, and the nurse's
// three steps with the hand-off three seconds after the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel18.h"

// Replays level 18 and then checks a live level where several tools can be dragged but one solves.
// The drop fixture moves the tools and asks solved() after each attempt, so that override decides
// what the shared checks count as success. The final test steps through the nurse's sequence
// second by second up to the win panel.
TEST(Level18Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelNineteen) {
    const nlohmann::json win = walkThroughLevel(18);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level18/Items/ScissorsHome"]["activeInHierarchy"]
                     .get<bool>());
}

class Level18Test : public DropLevelTest<PuzzleLevel18, 18> {
  protected:
    // One of the tools on the table: "Scissors", "Medicine" or "Stethoscope".
    qb::GameObject* tool(const std::string& name) const {
        // Each tool hangs under a parent named after it, so "Scissors" gives the path ending in
        // ScissorsHome/Scissors.
        return find("LevelContainer/Level18/Items/" + name + "Home/" + name);
    }
    // Solving hides the medicine at once, whereas the scissors stay visible for three more seconds
    // and would report the solve too late.
    bool solved() const override { return !level->medicine->activeSelf(); }
};

TEST_F(Level18Test, TheScissorsReleaseSolvesOnlyLessThanOneUnitFromTheKnee) {
    // A distance of exactly 1 misses on each axis and 0.99 solves, so the limit itself is
    // excluded.
    expectReleases({
        {{1, 0, 0}, false},
        {{0, -1, 0}, false},
        {{0, 0, 1}, false},  // depth counts
        {{-2, 1, 0}, false},
        {{0.99f, 0, 0}, true},
    });
}

TEST_F(Level18Test, OnlyTheScissorsCarriedToTheKneeSolveAndEveryToolFliesHome) {
    // An empty offset puts a decoy right on the knee, so it fails for being the wrong tool and not
    // for distance. The last scissors drop is 0.5 away and solves.
    expectCarries({
        {tool("Medicine"), {}, false},
        {tool("Stethoscope"), {}, false},
        {tool("Scissors"), {0, 2.5f, 0}, false},  // at his chest
        {tool("Scissors"), {0.4f, -0.3f, 0}, true},
    });
}

TEST_F(Level18Test, TheNurseTakesThreeStepsAndTheWinPanelIsHandedOffThreeSecondsAfterTheRelease) {
    carry(*tool("Scissors"), target());
    ASSERT_TRUE(solved());
    EXPECT_FALSE(level->stethoscope->activeSelf());
    EXPECT_TRUE(level->scissor->activeSelf()) << "the scissors stay until the nurse is done";
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_FALSE(GameManager::manager->canexit) << "the back key opens nothing over the sequence";
    EXPECT_TRUE(level->ScissorAnimation->isPlaying());
    EXPECT_EQ(level->Nurse->animationName(), "idle");
    // The steps are sampled just after 1, 2 and 3 s, the extra 0.02 s leaving room for the frame
    // on which each one falls due.
    runFor(1.02);
    EXPECT_EQ(level->Nurse->animationName(), "idle 1.1");
    runFor(1);
    EXPECT_EQ(level->Nurse->animationName(), "idle 1.3");
    EXPECT_EQ(level->Patient->animationName(), "idle");
    EXPECT_TRUE(level->scissor->activeSelf());
    runFor(1);
    EXPECT_FALSE(level->scissor->activeSelf());
    EXPECT_EQ(level->Nurse->animationName(), "idle 2");
    EXPECT_EQ(level->Patient->animationName(), "idle 2");
    // Now about 2.8 s plus winpopupinterval after the release. The next wait passes 3 s plus the
    // interval, so the panel must open between the two checks.
    runFor(level->winpopupinterval - 0.2);
    EXPECT_FALSE(shown("Canvas/WinsubPanel")) << "the win panel's own delay comes on top";
    runFor(0.4);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
