// Level 30 tests: the walkthrough, the strokes that cut the fuse and those that show nothing, the
// pencil left where it stopped, the movers that only fly home, the pause, and the bomb's end.
#include "LevelFixture.h"
#include "Walkthrough.h"
#include "levels/PuzzleLevel30.h"

// Checks a level that mixes a stroke to draw with items to drag. Only the stroke can solve it; the
// items are carried to the same target to show that they change nothing. A miss gives no sign
// here, so the tests compare the colours of the sprites before and after. Unlike a hidden pencil,
// this one stays in view, so its position is what tells whether a press was taken.
TEST(Level30Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelThirtyOne) {
    const nlohmann::json win = walkThroughLevel(30);
    EXPECT_EQ(
        dumpedField(win, "LevelContainer/Level30/DrawArea", "PuzzleLevel30", "isTaskComplete"),
        true);
}

class Level30Test : public StrokeLevelTest<PuzzleLevel30, 30> {
  protected:
    qb::GameObject* pencil() const { return &level->stroke.objpencil->gameObject(); }
    // Every sprite of the level, to tell that a missed stroke changed nothing on screen.
    std::vector<qb::Color> colours() const {
        std::vector<qb::Color> out;
        // Two snapshots are equal only if the same number of sprites come in the same order with
        // the same colours.
        engine->forEachComponent<qb::SpriteRenderer>(
            [&](qb::SpriteRenderer& s) { out.push_back(s.color()); });
        return out;
    }
};

TEST_F(Level30Test, EndsWithinTwoOfTheFuseAndMoreThanATenthApartCutIt) {
    // The level has no alert overlay; lent one, a miss must still leave it alone.
    level->fadealert = find("LevelContainer/Level30/Bomb/Puff")->getComponent<qb::SpriteRenderer>();
    // Taken after the overlay is lent, so that a change to its colour would show in the comparison
    // too.
    const std::vector<qb::Color> before = colours();
    // The first and last rows have both ends about 1.9 from the fuse, within reach. They differ in
    // length alone: 0.09 is too short and 0.2 is enough. In the third row the stroke is long
    // enough, but its end lies 2.01 away.
    const PointerCase<qb::Vec3> cases[] = {
        {"ends 1.9 out, under 0.1 apart", {1.9f, -0.045f, 0}, {1.9f, 0.045f, 0}, false},
        {"a tap on the fuse", {0, 0, 0}, {0, 0, 0}, false},
        {"ending just past 2 from the fuse", {-1, 0, 0}, {0, -2.01f, 0}, false},
        {"ends 1.9 out and 0.2 apart", {1.9f, -0.1f, 0}, {1.9f, 0.1f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stroke(c.from, c.to);
        EXPECT_EQ(level->isTaskComplete, c.solves);
        EXPECT_TRUE(level->stroke.line->points.empty()) << "the release clears the line";
        EXPECT_TRUE(pencil()->activeSelf()) << "the pencil stays in sight";
        EXPECT_NEAR(level->stroke.objpencil->position().x, target.x + c.to.x, 1e-3)
            << "where the stroke ended";
        // The checks below hold for a miss only: once solved, the hint button goes and the colours
        // change.
        if (c.solves) break;
        // Waits long enough for a flash to begin, so that an unwanted one would be caught.
        runFor(0.3);
        EXPECT_EQ(colours(), before) << "a miss shows nothing";
        EXPECT_TRUE(shown("Canvas/HintBtn"));
    }
    EXPECT_FALSE(level->col->enabled());
}

TEST_F(Level30Test, TheBucketAndTheCanFlyHomeWhereverTheyAreLetGo) {
    for (const char* name : {"Bucket", "WateringCan"}) {
        SCOPED_TRACE(name);
        qb::GameObject* mover =
            find(std::string("LevelContainer/Level30/") + name + "Home/" + name);
        ASSERT_NE(mover, nullptr);
        // Read before the press, as the mover leaves this place with the finger.
        const qb::Vec3 home = mover->transform().position();
        press(home);
        moveTo(target);
        frame();
        // The press was at the mover's own position, so it must now sit right on the target and
        // not beside it.
        EXPECT_NEAR(distance(mover->transform().position(), target), 0, 1e-3) << "held on the fuse";
        release();
        EXPECT_FALSE(level->isTaskComplete);
        // Allows 0.35 s for the flight before the position is compared.
        runFor(0.35);
        EXPECT_NEAR(distance(mover->transform().position(), home), 0, 1e-3) << "flown home";
    }
    EXPECT_TRUE(shown("LevelContainer/Level30/Fuse"));
}

TEST_F(Level30Test, DuringAPauseAPressStartsNoStrokeAndAReleaseTestsNothing) {
    // The pencil's visibility would prove nothing in this level, so its place before the pause is
    // kept for comparison.
    const qb::Vec3 resting = level->stroke.objpencil->position();
    GameManager::manager->isPaused = true;
    stroke({-1, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(level->canMove);
    EXPECT_EQ(level->stroke.objpencil->position(), resting);
    EXPECT_TRUE(level->stroke.line->points.empty());
    EXPECT_FALSE(level->isTaskComplete);
}

TEST_F(Level30Test, CutTheFuseGoesTheBombFadesAndTheGirlComesRoundInThreeSteps) {
    stroke({-1, 0.5f, 0}, {1, -0.5f, 0});
    ASSERT_TRUE(level->isTaskComplete);
    EXPECT_FALSE(shown("Canvas/HintBtn"));
    EXPECT_FALSE(shown("LevelContainer/Level30/Fuse"));
    EXPECT_TRUE(level->bombfade->isPlaying());
    EXPECT_EQ(level->Girl->animationName(), "2-idle second bomb cracke");
    const qb::Vec3 pencil = level->stroke.objpencil->position();
    // Tries to draw again on the solved level, well away from the target; a pencil that still
    // listened would move.
    press(target + qb::Vec3{-3, 2, 0});
    moveTo(target + qb::Vec3{-2, 3, 0});
    EXPECT_EQ(level->stroke.objpencil->position(), pencil) << "the pencil follows no more";
    release();
    runFor(1.0);
    EXPECT_EQ(level->Girl->animationName(), "3-idle second-2");
    // The fade's clip and the sprite it fades sit on the same object, so the sprite's alpha shows
    // how far the fade has got.
    const auto* bomb = level->bombfade->gameObject().getComponent<qb::SpriteRenderer>();
    runFor(1.0);
    EXPECT_EQ(level->Girl->animationName(), "4-idle second-1 happy");
    EXPECT_EQ(bomb->color().a, 0) << "the bomb has faded away";
    // Brings the clock to 3.25 s. The correct mark starts at 3 s, 1 s after the last animation
    // change.
    runFor(1.25);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6) << "uncovered 1 s after her cheer";
    // The panel is still shut at 3.95 s and open at 5.15 s; it is due near 5 s, the hand-off at 3
    // s plus a winpopupinterval of about 2 s.
    runFor(0.7);
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));
    runFor(1.2);
    EXPECT_TRUE(shown("Canvas/WinsubPanel")) << "winpopupinterval after the last 1 s wait";
}
