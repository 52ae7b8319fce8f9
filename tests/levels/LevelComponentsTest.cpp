// Level component tests: movers (real, decoy, pulled, silent), the magnifier and the selectable
// objects, on a fixture template over the real level screen.
#include "levels/LevelComponents.h"
#include "levels/Magnifire.h"
#include "shell/GameFixture.h"
#include "shell/GameManager.h"

namespace {

// Level scripts that only record what their components tell them. The texts table has no rows
// for them.
class RecordingDropLevel : public DropLevel {
  public:
    RecordingDropLevel() : DropLevel("recording") {}
    std::vector<qb::Vec3> reports;
    // An empty field list: the recorder adds no fields of its own to be set from the fixture's
    // data.
    static void describe(qb::FieldList<RecordingDropLevel>&) {}
    // Nothing is judged here, so no release ever solves the level and a test can make as many as
    // it needs.
    void CheckTaskCompletion(qb::Vec3 pos) override { reports.push_back(pos); }
};
// Registration lets the fixture data attach this test-only type, which SetUp then looks up on its
// receiver object.
QB_REGISTER_COMPONENT(RecordingDropLevel);

// Keeps both positions of a pull together, so a test can tell the moved object from its parent.
class RecordingPullLevel : public PullLevel {
  public:
    RecordingPullLevel() : PullLevel("recording", 0) {}
    std::vector<std::pair<qb::Vec3, qb::Vec3>> reports;
    static void describe(qb::FieldList<RecordingPullLevel>&) {}
    void CheckTaskCompletion(qb::Vec3 curposm, qb::Vec3 parentpos) override {
        reports.emplace_back(curposm, parentpos);
    }
    // The coroutine ends as soon as it runs, so no win sequence can disturb a test.
    qb::Sequence OnTaskComplete() override { co_return; }
};
QB_REGISTER_COMPONENT(RecordingPullLevel);

// Stores the flag of each press in order, which shows repeated presses as well as their kind.
class RecordingChoiceLevel : public ChoiceLevel {
  public:
    RecordingChoiceLevel() : ChoiceLevel("recording") {}
    std::vector<bool> reports;
    static void describe(qb::FieldList<RecordingChoiceLevel>&) {}
    void CheckTaskCompletion(bool isreal) override { reports.push_back(isreal); }
};
QB_REGISTER_COMPONENT(RecordingChoiceLevel);

// A press carries no data, so a count is enough; all objects that report to this receiver share
// it.
class RecordingPressLevel : public PressLevel {
  public:
    RecordingPressLevel() : PressLevel("recording") {}
    int presses = 0;
    static void describe(qb::FieldList<RecordingPressLevel>&) {}
    void CheckTaskCompletion() override { ++presses; }
    qb::Sequence OnTaskComplete() override { co_return; }
};
QB_REGISTER_COMPONENT(RecordingPressLevel);

// Depth is not compared, so a test that cares about z has to check it separately.
void expectNear(qb::Vec3 actual, qb::Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

}  // namespace

class LevelComponentsTest : public GameFixture {
  protected:
    void SetUp() override {
        // The boot comes first because it provides the GameManager whose LevelContainer the
        // fixture is placed under.
        boot();
        engine->instantiate(std::string(QB_SOURCE_DIR) + "/tests/levels/data/components.json",
                            GameManager::manager->LevelContainer);
        drops = receiver<RecordingDropLevel>("DropReceiver");
        pulls = receiver<RecordingPullLevel>("PullReceiver");
        choices = receiver<RecordingChoiceLevel>("ChoiceReceiver");
        pressLevel = receiver<RecordingPressLevel>("PressReceiver");
        // The receivers take the level camera on their first frame; the lens gets it here, as a
        // level template would give it.
        object("LensHome/Lens")->getComponent<Magnifire>()->levelcam = engine->mainCamera();
        frame();
    }
    template <class T>
    T* receiver(const std::string& name) {
        return object(name)->getComponent<T>();
    }
    // Paths are relative to the fixture's root, while shown() in the tests below takes the full
    // path.
    qb::GameObject* object(const std::string& path) {
        return find("LevelContainer/Fixture/" + path);
    }
    qb::Vec3 at(const std::string& path) { return object(path)->transform().position(); }
    qb::Vec3 localAt(const std::string& path) { return object(path)->transform().localPosition(); }
    // Press the object where it rests, carry it to `to` and let go.
    void dragTo(const std::string& path, qb::Vec3 to) {
        // The place is read at the moment of the press, so an object still flying home is picked
        // up where it is then.
        press(at(path));
        moveTo(to);
        // One frame with the pointer at its goal before the release.
        frame();
        release();
    }
    void setPaused(bool paused) { GameManager::manager->isPaused = paused; }

    RecordingDropLevel* drops = nullptr;
    RecordingPullLevel* pulls = nullptr;
    RecordingChoiceLevel* choices = nullptr;
    RecordingPressLevel* pressLevel = nullptr;
};

TEST_F(LevelComponentsTest, TheRealMoverReportsEveryReleaseAtTheReleasePointThenFliesHome) {
    const qb::Vec3 first{-1, 6, -1}, second{-2, 2, -1};
    dragTo("RealHome/Real", first);
    ASSERT_EQ(drops->reports.size(), 1u);
    expectNear(drops->reports[0], first, "the report carries the release point");
    expectNear(at("RealHome/Real"), first, "the flight starts only with the next frame");
    // Half of the 0.3 s flight; the second wait of 0.15 s completes it.
    runFor(0.15);
    EXPECT_GT(qb::distance(localAt("RealHome/Real"), {}), 0.05f) << "still on its way home";
    runFor(0.15);
    expectNear(localAt("RealHome/Real"), {}, "home at its parent's origin after 0.3 s");
    EXPECT_EQ(object("RealHome/Real")->transform().position().z, -1) << "its own depth kept";

    dragTo("RealHome/Real", second);
    // The full flight passes first, so the next drag starts from home.
    runFor(0.3);
    dragTo("RealHome/Real", second);  // the same spot again is reported again
    ASSERT_EQ(drops->reports.size(), 3u);
    expectNear(drops->reports[1], second, "second release");
    expectNear(drops->reports[2], second, "third release");
}

TEST_F(LevelComponentsTest, MoversWithoutTheRealFlagOnlyFlyBack) {
    // The real mover's resting place shows that the flag decides, not the position.
    dragTo("DecoyHome/Decoy", at("RealHome/Real"));  // dropped where the real one rests
    runFor(0.3);
    dragTo("SilentHome/Silent", {0, -1, -1});
    EXPECT_FALSE(object("SilentHome/Silent")->getComponent<PointerFollower>()->canMove);
    runFor(0.3);
    EXPECT_TRUE(drops->reports.empty());
    expectNear(localAt("DecoyHome/Decoy"), {}, "the decoy is home");
    expectNear(localAt("SilentHome/Silent"), {}, "level 30's mover is home");
}

TEST_F(LevelComponentsTest, ThePulledMaskReportsItselfAndItsParent) {
    dragTo("MaskHome/Mask", {-1.5f, 0.5f, -1});
    ASSERT_EQ(pulls->reports.size(), 1u);
    expectNear(pulls->reports[0].first, {-1.5f, 0.5f, -1}, "the mask");
    // The parent is reported where it stands, unmoved by the drag of its child.
    expectNear(pulls->reports[0].second, {-3, 0, -1}, "its parent");
}

TEST_F(LevelComponentsTest, APauseStopsPressesAndLeavesAHeldMoverHeldUntilANewPress) {
    setPaused(true);
    // First case: a press during the pause starts no drag, so its release has nothing to report.
    press(at("RealHome/Real"));
    EXPECT_FALSE(object("RealHome/Real")->getComponent<Level10objectmove>()->canMove);
    release();
    setPaused(false);

    press(at("RealHome/Real"));
    moveTo({-2, 5, -1});
    // Second case: the drag began before the pause, so only its release is lost and the mover
    // stays held.
    setPaused(true);
    release();
    auto* mover = object("RealHome/Real")->getComponent<Level10objectmove>();
    EXPECT_TRUE(mover->canMove) << "a release in a pause is ignored";
    EXPECT_TRUE(drops->reports.empty());
    // The game is still paused here; the pause blocks presses and releases but not the following.
    moveTo({-1, 3, -1});
    frame();
    expectNear(at("RealHome/Real"), {-1, 3, -1}, "it still follows the mouse");
    setPaused(false);
    // The mover is still held, so this press only supplies the release that ends the drag. One
    // report in all shows that the release in the pause was dropped, not put off.
    press(at("RealHome/Real"));
    release();
    ASSERT_EQ(drops->reports.size(), 1u);
    expectNear(drops->reports[0], {-1, 3, -1}, "reported from where the new press let go");
}

TEST_F(LevelComponentsTest, TheMagnifierIgnoresThePauseAndFliesHomeInAFlash) {
    setPaused(true);
    // The whole drag happens during the pause, and the lens is still let go and sent home.
    dragTo("LensHome/Lens", {1, 3, -1});
    EXPECT_FALSE(object("LensHome/Lens")->getComponent<Magnifire>()->canMove);
    runFor(0.05);
    expectNear(localAt("LensHome/Lens"), {}, "the flash ease is home a quarter of the way in");
    // Now 0.083 s into the 0.2 s flight, about 42 percent, where the ease has carried the lens
    // away from home again.
    runFor(1.0 / 30);
    EXPECT_NEAR(localAt("LensHome/Lens").y, 0.44f, 0.02) << "and flashes back out";
    // The remainder of the flight, so that the three waits add up to 0.2 s.
    runFor(0.2 - 0.05 - 1.0 / 30);
    expectNear(localAt("LensHome/Lens"), {}, "home after 0.2 s");
    EXPECT_TRUE(drops->reports.empty());
}

TEST_F(LevelComponentsTest, OnThePhoneMoversFollowTheFirstTouchAndTheLensSitsAboveIt) {
    engine->input().setTouchPlatform(true);
    press(at("RealHome/Real"));
    // The count goes to 2 while the first finger is still down, and the mover must go on with the
    // first.
    engine->input().queue({qb::InputEvent::Kind::TouchCount, {}, 2});  // a second finger lands
    moveTo({-2, 6, -1});
    frame();
    expectNear(at("RealHome/Real"), {-2, 6, -1}, "no offset for a mover");
    release();
    runFor(0.3);

    press(at("LensHome/Lens"));
    // The finger at (-1, 1) puts the lens at (2, 4).
    moveTo({-1, 1, -1});
    frame();
    expectNear(at("LensHome/Lens"), {2, 4, -1}, "the lens sits (+3, +3) from the finger");
    engine->input().queue({qb::InputEvent::Kind::TouchCount, {}, 0});  // every finger lifted
    // Were the finger still followed, the lens would go to (0, 0).
    moveTo({-3, -3, -1});
    expectNear(at("LensHome/Lens"), {2, 4, -1}, "without a touch nothing is followed");
}

TEST_F(LevelComponentsTest, SelectableObjectsAnswerPressesOutsideAPause) {
    setPaused(true);
    // One object of each kind is pressed during the pause; Wrong reports to choices, Once and Gust
    // to pressLevel.
    press(at("Wrong")), release();
    press(at("Once")), release();
    press(at("Gust")), release();
    EXPECT_TRUE(choices->reports.empty());
    EXPECT_EQ(pressLevel->presses, 0);
    setPaused(false);

    for (int i = 0; i < 3; ++i) press(at("Wrong")), release();
    EXPECT_EQ(choices->reports, (std::vector<bool>{false, false, false}))
        << "a wrong object stays pressable";

    press(at("Once")), release();
    // The second press finds no collider, so the count stays at 1.
    press(at("Once")), release();
    EXPECT_EQ(pressLevel->presses, 1) << "one press only: the collider is off";
    EXPECT_TRUE(object("Once")->getComponent<qb::ClipAnimation>()->isPlaying());

    press(at("Gust")), release();
    // The receiver is shared, so this total is one press from Once and one from Gust.
    EXPECT_EQ(pressLevel->presses, 2);
    EXPECT_TRUE(shown("LevelContainer/Fixture/Wind"));
    EXPECT_FALSE(shown("LevelContainer/Fixture/Gust"));
}
