// Pointer tests: presses go to the topmost collider, releases to the pressed one wherever they are.
#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/BoxCollider2D.h"
#include "platform/core/CircleCollider2D.h"

using qb::InputEvent;

// Feeds pointer events through the engine's input queue and checks which probes receive them.
// SetUp makes the camera that both the tests and the helpers need for turning world points into
// screen points. Labelled boxes carry a collider and a probe, and count() looks up their entries
// in the shared call log, which is not cleared within a test. The last two tests call the
// colliders and the camera directly, without running frames.
class PointerTest : public EngineFixture {
  protected:
    void SetUp() override {
        Probe::calls().clear();
        auto& cam = engine.createObject("Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        // Half the visible height, so the view spans y -5 to 5 around the camera.
        cam.addComponent<qb::Camera>()->orthographicSize = 5;
    }
    qb::GameObject& box(const std::string& label, qb::Vec3 at) {
        auto& o = engine.createObject(label);
        o.transform().setLocalPosition(at);
        o.addComponent<qb::BoxCollider2D>()->size = {2, 2};
        o.addComponent<Probe>()->label = label;
        return o;
    }
    // Queues a single event and runs the frame that delivers it, so successive calls fall in
    // successive frames.
    void pointer(InputEvent::Kind kind, qb::Vec2 world) {
        const qb::Vec2 s = engine.mainCamera()->worldToScreenPoint({world.x, world.y, 0});
        engine.input().queue({kind, s});
        frames(1);
    }
    static int count(const std::string& call) {
        return static_cast<int>(std::count(Probe::calls().begin(), Probe::calls().end(), call));
    }
};

TEST_F(PointerTest, ReleaseReachesThePressedColliderOffItsBounds) {
    box("a", {0, 0, 0});
    // With a size of 2 x 2, box a covers x -1 to 1 and box b covers x 2 to 4, so a pointer at x 3
    // is over b alone.
    box("b", {3, 0, 0});
    pointer(InputEvent::Kind::Down, {0.5f, 0.5f});
    pointer(InputEvent::Kind::Move, {3, 0});  // over b now
    pointer(InputEvent::Kind::Up, {3, 0});
    EXPECT_EQ(count("a:down"), 1);
    // A lower bound, since the number of drag calls for a held pointer is not what this test pins
    // down.
    EXPECT_GE(count("a:drag"), 1);
    EXPECT_EQ(count("a:up"), 1);
    EXPECT_EQ(count("b:down") + count("b:drag") + count("b:up"), 0);
}

TEST_F(PointerTest, PressGoesToTheTopmostEnabledCollider) {
    // The camera stands at z -10, so the box at z -1 is 9 away and this one 11; the nearer box
    // counts as topmost.
    box("back", {0, 0, 1});
    auto& front = box("front", {0, 0, -1});
    pointer(InputEvent::Kind::Down, {0, 0});
    // Ends the first press, so that the Down further on begins a new one.
    pointer(InputEvent::Kind::Up, {0, 0});
    EXPECT_EQ(count("front:down"), 1);
    EXPECT_EQ(count("back:down"), 0);

    front.getComponent<qb::BoxCollider2D>()->setEnabled(false);
    pointer(InputEvent::Kind::Down, {0, 0});
    pointer(InputEvent::Kind::Up, {0, 0});
    // The log still holds the first round, where this count was 0, so the one call comes from the
    // second press.
    EXPECT_EQ(count("back:down"), 1) << "a disabled collider takes no press";
}

TEST_F(PointerTest, PressAndReleaseQueuedTogetherArriveInSeparateFrames) {
    box("a", {0, 0, 0});
    const qb::Vec2 s = engine.mainCamera()->worldToScreenPoint({0, 0, 0});
    engine.input().queue({InputEvent::Kind::Down, s});
    engine.input().queue({InputEvent::Kind::Up, s});
    // Both events are waiting, yet this frame delivers just the press; the release stays queued
    // for the next frame.
    frames(1);
    EXPECT_EQ(count("a:down"), 1);
    EXPECT_EQ(count("a:up"), 0);
    frames(1);
    EXPECT_EQ(count("a:up"), 1);
}

TEST_F(PointerTest, ADragQueuedInOneFramePressesWhereItStartedAndReleasesWhereItEnded) {
    box("a", {0, 0, 0});
    box("b", {3, 0, 0});
    auto screen = [&](qb::Vec2 w) {
        return engine.mainCamera()->worldToScreenPoint({w.x, w.y, 0});
    };
    // The six events spread over four frames: the press, then the three moves together, then the
    // release, then the last move.
    engine.input().queue({InputEvent::Kind::Down, screen({0, 0})});
    for (float x : {1.f, 2.f, 3.f}) engine.input().queue({InputEvent::Kind::Move, screen({x, 0})});
    engine.input().queue({InputEvent::Kind::Up, screen({3, 0})});
    engine.input().queue({InputEvent::Kind::Move, screen({-3, 0})});
    frames(1);
    EXPECT_EQ(count("a:down"), 1) << "pressed where the press was, not where the drag went";
    EXPECT_EQ(count("b:down"), 0);
    frames(1);
    // Three queued moves were merged into a single drag call.
    EXPECT_EQ(count("a:drag"), 1) << "the moves have a frame before the release";
    EXPECT_EQ(count("a:up"), 0);
    frames(1);
    EXPECT_EQ(count("a:up"), 1);
    // Exact equality works because neither the camera nor the screen size has changed, so the same
    // conversion yields the same numbers.
    EXPECT_EQ(engine.input().position(), screen({3, 0})) << "let go where the release was";
    frames(1);
    EXPECT_EQ(engine.input().position(), screen({-3, 0}));
}

TEST_F(PointerTest, CollidersFollowTheirObjectsRotationAndScale) {
    auto& o = engine.createObject("c");
    o.transform().setLocalScale({2, 2, 1});
    auto* circle = o.addComponent<qb::CircleCollider2D>();
    // Radius 1 under a scale of 2 reaches 2 units, so 1.9 is inside and 2.1 outside.
    circle->radius = 1;
    EXPECT_TRUE(circle->overlapPoint({1.9f, 0}));
    EXPECT_FALSE(circle->overlapPoint({2.1f, 0}));
    auto& r = engine.createObject("r");
    r.transform().setLocalRotation(90);
    auto* boxc = r.addComponent<qb::BoxCollider2D>();
    // Turned by 90 degrees, the 4 x 1 box reaches 2 along y and 0.5 along x. The point (0, 1.9) is
    // therefore inside and (1.9, 0) outside, the reverse of the unrotated box.
    boxc->size = {4, 1};
    EXPECT_TRUE(boxc->overlapPoint({0, 1.9f}));
    EXPECT_FALSE(boxc->overlapPoint({1.9f, 0}));
}

TEST_F(PointerTest, CameraConversionsRoundTripForThreeScreenShapes) {
    for (qb::Vec2 screen : {qb::Vec2{1080, 1920}, qb::Vec2{1080, 2400}, qb::Vec2{1920, 1080}}) {
        engine.setScreenSize(screen);
        qb::Camera* cam = engine.mainCamera();
        const qb::Vec3 world{1.25f, -3.5f, 0};
        const qb::Vec2 s = cam->worldToScreenPoint(world);
        const qb::Vec3 back = cam->screenToWorldPoint(s, 0);
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        // Screen y counts down from the top, so y 0 at half the width is the middle of the top
        // edge. The camera sits at y 0, which makes the expected world y exactly its
        // orthographicSize.
        const qb::Vec3 top = cam->screenToWorldPoint({screen.x / 2, 0}, 0);
        EXPECT_NEAR(top.y, 5, 1e-4) << "the top edge is orthographicSize above the centre";
        const qb::Vec3 v = cam->worldToViewportPoint({0, 0, 0});
        EXPECT_NEAR(v.x, 0.5, 1e-6);
        EXPECT_NEAR(v.y, 0.5, 1e-6);
    }
}
