// Level 18 tests: the walkthrough, how close the scissors must land, the decoys, and the nurse's
// three steps with the hand-off three seconds after the release.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel18.h"

TEST(Level18Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelNineteen) {
    const nlohmann::json win = walkThroughLevel(18);
    ASSERT_TRUE(win.is_object());
    EXPECT_FALSE(win["objects"]["LevelContainer/Level18/Items/ScissorsHome"]["activeInHierarchy"]
                     .get<bool>());
}

class Level18Test : public LevelTest<PuzzleLevel18, 18> {
  protected:
    // One of the tools on the table: "Scissors", "Medicine" or "Stethoscope".
    qb::GameObject* tool(const std::string& name) const {
        return find("LevelContainer/Level18/Items/" + name + "Home/" + name);
    }
    // Press the tool where it rests, carry it to `to` and let go there.
    void carry(qb::GameObject* tool, qb::Vec3 to) {
        const qb::Vec3 home = tool->transform().position();
        press(home);
        moveTo(home + (to - home) * 0.5f);
        moveTo(to);
        frame();
        release();
    }
    qb::Vec3 target() const { return level->target->position(); }
    bool solved() const { return !level->medicine->activeSelf(); }
};

TEST_F(Level18Test, TheScissorsReleaseSolvesOnlyLessThanOneUnitFromTheKnee) {
    // The target at the origin, so each distance below is exact in single precision.
    level->target->setPosition({0, 0, 0});
    ASSERT_EQ(target(), qb::Vec3{});
    const struct {
        qb::Vec3 pos;
        bool solves;
    } cases[] = {
        {{1, 0, 0}, false},  {{0, -1, 0}, false},   {{0, 0, 1}, false},  // depth counts
        {{-2, 1, 0}, false}, {{0.99f, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y << ", " << c.pos.z);
        ASSERT_FALSE(solved());
        level->CheckTaskCompletion(c.pos);
        EXPECT_EQ(solved(), c.solves);
    }
}

TEST_F(Level18Test, OnlyTheScissorsCarriedToTheKneeSolveAndEveryToolFliesHome) {
    const struct {
        const char* tool;
        qb::Vec3 offset;  // from the target
        bool solves;
    } cases[] = {
        {"Medicine", {}, false},
        {"Stethoscope", {}, false},
        {"Scissors", {0, 2.5f, 0}, false},  // at his chest
        {"Scissors", {0.4f, -0.3f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        ASSERT_FALSE(solved());
        qb::GameObject* moved = tool(c.tool);
        ASSERT_NE(moved, nullptr);
        carry(moved, target() + c.offset);
        EXPECT_EQ(solved(), c.solves);
        runFor(0.35);
        EXPECT_NEAR(moved->transform().localPosition().x, 0, 1e-3) << "flown home";
        EXPECT_NEAR(moved->transform().localPosition().y, 0, 1e-3);
    }
}

TEST_F(Level18Test, TheNurseTakesThreeStepsAndTheWinPanelIsHandedOffThreeSecondsAfterTheRelease) {
    carry(tool("Scissors"), target());
    ASSERT_TRUE(solved());
    EXPECT_FALSE(level->stethoscope->activeSelf());
    EXPECT_TRUE(level->scissor->activeSelf()) << "the scissors stay until the nurse is done";
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_FALSE(GameManager::manager->canexit) << "the back key opens nothing over the sequence";
    EXPECT_TRUE(level->ScissorAnimation->isPlaying());
    EXPECT_EQ(level->Nurse->animationName(), "idle");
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
    runFor(level->winpopupinterval - 0.2);
    EXPECT_FALSE(shown("Canvas/WinsubPanel")) << "the win panel's own delay comes on top";
    runFor(0.4);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
}
