// Engine tests: component lifecycle order, destruction at the end of the frame, scene loads.
#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/Tweens.h"

using qb::GameObject;

namespace {

// Drives an engine frame by frame and compares the calls its probes record with the expected
// sequence. Tests build objects in code or load one of the two configured scenes, run a known
// number of frames, then inspect the shared log with takeCalls. The log belongs to the Probe class
// rather than to an engine, so the fixture clears it before a test begins. Other tests cover
// tweens, sequences, transforms, object paths and pointer coordinates.
Probe& addProbe(GameObject& o, const std::string& label) {
    auto* p = o.addComponent<Probe>();
    p->label = label;
    return *p;
}

// Returns a copy and empties the log, so the next check sees just the calls made since this one.
std::vector<std::string> takeCalls() {
    auto out = Probe::calls();
    Probe::calls().clear();
    return out;
}

}  // namespace

class EngineTest : public EngineFixture {
  protected:
    // The log is static and would otherwise carry over calls from an earlier test in the same
    // process.
    void SetUp() override { Probe::calls().clear(); }
};

TEST_F(EngineTest, LifecycleRunsInItsDocumentedOrder) {
    GameObject& o = engine.createObject("O");
    // A probe attached by code wakes at once, before its label is set.
    addProbe(o, "p");
    // Drops the ":awake" and ":enable" entries made while the label was still empty.
    Probe::calls().clear();
    frames(2);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"p:start", "p:update", "p:update"}));

    // Start is not repeated after reactivation: the frame spent inactive adds nothing, and the
    // next one adds a plain update.
    o.setActive(false);
    frames(1);
    o.setActive(true);
    frames(1);
    engine.destroy(o);
    EXPECT_TRUE(takeCalls() == (std::vector<std::string>{"p:disable", "p:enable", "p:update"}));
    EXPECT_NE(engine.find("O"), nullptr) << "destruction waits for the end of the frame";
    // The doomed object still gets this frame's update before it is disabled and destroyed.
    frames(1);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"p:update", "p:disable", "p:destroy"}));
    EXPECT_EQ(engine.find("O"), nullptr);
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationAndChildFollowsParent) {
    GameObject& parent = engine.createObject("Parent");
    // Switched off before the child exists, so attaching the probe does not wake it. The label is
    // therefore set in time, and the later entry reads "c:awake" instead of ":awake".
    parent.setActive(false);
    GameObject& child = engine.createObject("Child", &parent.transform());
    addProbe(child, "c");
    frames(1);
    EXPECT_TRUE(takeCalls().empty()) << "nothing runs under an inactive parent";
    // The child's own flag was not touched; the parent alone makes it inactive.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update"}));
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesUntilEnabled) {
    GameObject& o = engine.createObject("O");
    Probe& p = addProbe(o, "p");
    // Disabled before its first frame, the probe has not started yet, so start is put off until
    // the first frame after it is enabled.
    p.setEnabled(false);
    frames(1);
    p.setEnabled(true);
    frames(1);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{":awake", ":enable", "p:disable", "p:enable",
                                                     "p:start", "p:update"}));
}

TEST_F(EngineTest, SceneLoadKeepsMarkedObjectsAndRebuildsTheRest) {
    engine.loadScene(0);
    frames(1);
    ASSERT_NE(engine.find("Keeper"), nullptr);
    // Kept as a bare address to compare after the next load: an equal address shows the object was
    // carried over, not built again.
    GameObject* keeper = engine.find("Keeper");
    EXPECT_NE(engine.find("Board/Piece"), nullptr);
    // Forgets the first scene's calls; the count of zero for "keeper:awake" below depends on it.
    takeCalls();

    engine.loadScene(1);
    frames(1);
    EXPECT_EQ(engine.find("Keeper"), keeper) << "the kept object is the same one";
    EXPECT_EQ(engine.find("Board"), nullptr);
    ASSERT_NE(engine.find("Fresh"), nullptr);
    const auto calls = takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "board:destroy"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "fresh:awake"), calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "keeper:awake"), 0);
    EXPECT_EQ(engine.sceneIndex(), 1);

    engine.loadScene(1);  // the same scene again is built anew
    frames(1);
    // The log was emptied after the previous load, so the one destroy belongs to the object that
    // load created.
    EXPECT_EQ(std::count(Probe::calls().begin(), Probe::calls().end(), "fresh:destroy"), 1);
}

TEST_F(EngineTest, LoadedSceneStartsInTheFrameThatLoadsItAndUpdatesFromTheNext) {
    engine.loadScene(1);
    frames(1);
    const auto loaded = takeCalls();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "fresh:start"), loaded.end())
        << "the frame drawn after the load shows the scene started";
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "fresh:update"), 0);
    frames(1);
    // An exact match, so it also shows that start does not run a second time.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"fresh:update"}));
}

TEST_F(EngineTest, TweenAndSequenceDieWithTheirObject) {
    GameObject& o = engine.createObject("O");
    Probe& p = addProbe(o, "p");
    bool sequenceFinished = false, tweenCompleted = false;
    // The flag is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object and would tie the coroutine to its lifetime.
    auto body = [](bool& finished) -> qb::Sequence {
        co_await qb::wait(1.0);
        finished = true;
    };
    p.startSequence(body(sequenceFinished));
    qb::Tweens::moveLocal(o.transform(), {5, 0, 0}, 1.0).onComplete([&] { tweenCompleted = true; });
    // Ten frames are 1/6 s, well short of the one second both need. The 120 frames after the
    // destroy are 2 s, long enough for either to finish had it survived.
    frames(10);
    engine.destroy(o);
    frames(120);
    EXPECT_FALSE(sequenceFinished);
    EXPECT_FALSE(tweenCompleted);
    EXPECT_EQ(engine.scheduler().liveCount(), 0u);
    EXPECT_EQ(engine.tweens().liveCount(), 0u);
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPlacement) {
    GameObject& a = engine.createObject("A");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalRotation(90);
    a.transform().setLocalScale({2, 2, 1});
    GameObject& b = engine.createObject("B");
    b.transform().setLocalPosition({3, 4, 1});
    // By default the world placement is kept, so the local position has to be worked out again
    // from the new parent's position, rotation and scale.
    b.transform().setParent(&a.transform());
    const qb::Vec3 w = b.transform().position();
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    EXPECT_NEAR(w.z, 1, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().x, 2, 1e-4);    // (4 / 2) along the rotated x
    EXPECT_NEAR(b.transform().localPosition().y, 3.5, 1e-4);  // (-(3 - 10) / 2) along rotated y
    b.transform().setParent(nullptr, false);
    // Found by its bare name, B is a top object again; under A its path was "A/B".
    EXPECT_EQ(engine.find("B"), &b);
}

TEST_F(EngineTest, RepeatedSiblingNamesGetIndexSuffixes) {
    engine.loadScene(0);
    frames(1);
    // Indexes count from zero among siblings of the same name, so #1 is the second Star and the
    // first goes without a suffix.
    GameObject* second = engine.find("Board/Star#1");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(engine.find("Board/Star")->activeSelf());
    EXPECT_EQ(second->path(), "Board/Star#1");
}

TEST_F(EngineTest, TypedTweensReachTheirEndValuesInWorldOrLocalSpace) {
    GameObject& parent = engine.createObject("Parent");
    parent.transform().setLocalPosition({10, 20, 0});
    GameObject& o = engine.createObject("O", &parent.transform());
    // The parent stands at x 10 without rotation or scale, so world x 12 ends as local x 2. This
    // tween and the next change one position at the same time and must not overwrite each other's
    // axis.
    qb::Tweens::moveX(o.transform(), 12, 0.5);       // world x
    qb::Tweens::moveLocalY(o.transform(), -3, 0.5);  // local y
    qb::Tweens::scale(o.transform(), 2, 0.5);
    qb::Tweens::rotateLocal(o.transform(), 90, 0.5);
    // 40 frames are 2/3 s, past the half second the tweens take.
    frames(40);
    EXPECT_NEAR(o.transform().position().x, 12, 1e-4);
    EXPECT_NEAR(o.transform().localPosition().x, 2, 1e-4);
    EXPECT_NEAR(o.transform().localPosition().y, -3, 1e-4);
    EXPECT_EQ(o.transform().localScale(), (qb::Vec3{2, 2, 2}));
    EXPECT_NEAR(o.transform().localRotation(), 90, 1e-4);
}

TEST_F(EngineTest, PointerScreenPixelsCountUpFromTheLowerLeftCornerOfTheCurrentScreen) {
    struct Case {
        qb::Vec2 screen, pointer;  // pointer as the input reports it: from the top-left, y down
        qb::Vec3 expected;
    };
    for (const Case& c :
         {Case{{1080, 1920}, {100, 300}, {100, 1620, 0}}, Case{{1080, 1920}, {0, 1920}, {0, 0, 0}},
          Case{{540, 960}, {540, 0}, {540, 960, 0}}}) {
        // The flip uses the height in force now: pointer y 300 on a height of 1920 gives 1620, and
        // y 0 on 960 gives 960. A height left over from the earlier cases would give 1920 for the
        // last one.
        engine.setScreenSize(c.screen);
        engine.input().queue({qb::InputEvent::Kind::Move, c.pointer});
        // The queued move takes effect when a frame runs.
        frames(1);
        EXPECT_EQ(engine.pointerScreenPixels(), c.expected)
            << c.pointer.x << "," << c.pointer.y << " on " << c.screen.x << "x" << c.screen.y;
    }
}
