// Level 5 tests: the walkthrough, which swipes solve (screen directions seen from the lower-left
// corner), the hint panel's pause, and the flower burst.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel5.h"

// Checks a level that judges a swipe by its two ends. swipe() sends pointer events in pixels from
// the top-left corner; the level keeps the ends as downpos and lastpos with y counted from the
// bottom. The tests read these fields to tell whether a press or a release was taken at all. Most
// go through the events, but the pause test also sets the fields and calls the handlers directly.
TEST(Level5Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelSix) {
    nlohmann::json win = walkThroughLevel(5);
    ASSERT_TRUE(win.is_object());
    EXPECT_TRUE(
        win["objects"]["LevelContainer/Level5/FlowerParticle"]["activeInHierarchy"].get<bool>());
    EXPECT_TRUE(
        dumpedField(win, "LevelContainer/Level5/SwipeArea", "PuzzleLevel5", "isTaskComplete"));
}

class Level5Test : public LevelTest<PuzzleLevel5, 5> {
  protected:
    // Screen pixels as the input reports them: from the top-left corner, y down.
    void swipe(qb::Vec2 from, qb::Vec2 to) {
        pointer(qb::InputEvent::Kind::Down, from);
        // Four moves at a quarter, a half, three quarters and the whole of the way; the last one
        // already lies where the finger lifts.
        for (int k = 1; k <= 4; ++k)
            pointer(qb::InputEvent::Kind::Move, from + (to - from) * (k / 4.f));
        pointer(qb::InputEvent::Kind::Up, to);
    }
};

TEST_F(Level5Test, OnlyASwipeThatTurnsAwayFromTheLowerLeftCornerSolves) {
    // At 1080 x 1920 the middle of the screen is (540, 960) and lies on the girl.
    const PointerCase<qb::Vec2> cases[] = {
        {"a tap", {540, 960}, {540, 960}, false},
        {"100 px to the right, mid-screen", {490, 960}, {590, 960}, true},
        {"100 px to the left, mid-screen", {590, 960}, {490, 960}, true},
        {"100 px down: a turn of 2.6 degrees only", {540, 910}, {540, 1010}, false},
        {"along the diagonal away from the corner", {400, 1209}, {1000, 142}, false},
        {"along the diagonal towards the corner", {700, 675}, {100, 1742}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A solved level reads no more swipes, so a case can be judged only while the level is
        // still open.
        ASSERT_FALSE(level->isTaskComplete);
        swipe(c.from, c.to);
        // Turns the y of the event over on a screen 1920 high: a press at y = 910 is kept as 1010.
        EXPECT_EQ(level->downpos, (qb::Vec3{c.from.x, 1920 - c.from.y, 0}));
        EXPECT_EQ(level->lastpos, (qb::Vec3{c.to.x, 1920 - c.to.y, 0}));
        EXPECT_FALSE(level->canMove);
        EXPECT_EQ(level->isTaskComplete, c.solves);
        if (level->isTaskComplete) return;  // the table's last solving case ends the level
    }
}

TEST_F(Level5Test, APressWhileTheHintPanelIsOpenStartsNoSwipeAndItsReleaseIsIgnored) {
    click("Canvas/HintBtn");
    // The panel needs time to open, so the test waits for it, for 2 s at most, and then relies on
    // the pause it brings.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/HintSubPanel"); }, 2));
    ASSERT_TRUE(GameManager::manager->isPaused);
    // A swipe that would solve, were the level listening.
    level->downpos = {490, 960, 0};
    // Differs from downpos on purpose: a press that copied pos into downpos would turn 490 into
    // 590 and be noticed.
    level->pos = {590, 960, 0};
    level->onPointerDown();
    EXPECT_FALSE(level->canMove);
    EXPECT_EQ(level->downpos, (qb::Vec3{490, 960, 0})) << "the press records nothing";
    level->onPointerUp();
    // No swipe has ended yet in this test, so lastpos must still hold its zero start value.
    EXPECT_EQ(level->lastpos, qb::Vec3{}) << "the release records nothing";
    EXPECT_FALSE(level->isTaskComplete);

    click("Canvas/HintSubPanel/HintClose");
    // Waits for the pause to be lifted, not just for the click, because a swipe sent too early
    // would be ignored.
    ASSERT_TRUE(runUntil([] { return !GameManager::manager->isPaused; }, 1));
    swipe({490, 960}, {590, 960});
    EXPECT_TRUE(level->isTaskComplete) << "once the panel is closed the same swipe solves";
}

TEST_F(Level5Test, SolvedTheGirlTwirlsInAFlowerBurstAndTheWinPanelFollowsASecondLater) {
    EXPECT_FALSE(shown("LevelContainer/Level5/FlowerParticle"));
    // Seen from the lower-left corner the finger goes from about 63 degrees to about 58.4, a turn
    // of some 4.5 degrees.
    swipe({490, 960}, {590, 960});
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(level->col->enabled());
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    EXPECT_EQ(level->BeautifulGirlSkeleton->animationName(), "animation2");
    EXPECT_TRUE(shown("LevelContainer/Level5/FlowerParticle"));

    // The way back would end at x = 490, so finding 590 still in lastpos shows that this second
    // swipe was not recorded.
    swipe({590, 960}, {490, 960});
    EXPECT_EQ(level->lastpos, (qb::Vec3{590, 960, 0})) << "a solved level reads no more swipes";
    runFor(0.9);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    // Brings the clock to 1.4 s past winpopupinterval, which leaves 0.4 s to spare after the
    // expected second.
    runFor(level->winpopupinterval + 0.5);
    EXPECT_TRUE(shown("Canvas/WinsubPanel"));
    EXPECT_TRUE(level->BeautifulGirlSkeleton->isComplete()) << "played once, holding her pose";
}
