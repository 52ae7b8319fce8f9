// Button tests: a press on a button is the UI's and not the collider's beneath it, a click reaches
// the bound operations and every listener, and a release off the button does not click.
#include "RenderFixture.h"
#include "platform/core/BoxCollider2D.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"

using namespace qb;

namespace {

// Counts presses on its collider and bound button calls.
class Counter : public Component {
  public:
    int presses = 0, calls = 0;
    static void describe(FieldList<Counter>& f) { f.method("Bump", &Counter::bump); }
    // Reached through the MethodCall bound to the button, while presses grows only through
    // onPointerDown, so the two routes are counted apart.
    void bump() { ++calls; }
    void onPointerDown() override { ++presses; }
};
// Registration is what lets the test find the type by the name "Counter" when it builds the
// MethodCall.
QB_REGISTER_COMPONENT(Counter);

}  // namespace

class ButtonTest : public RenderFixture {};

// Places a collider under a button and follows three presses: on the button, beside it, and on the
// button once it is disabled. The counters are never reset, so each expectation is a running
// total.
TEST_F(ButtonTest, UiTakesThePressBeforeAColliderAndClicksReachEveryListener) {
    GameObject& target = engine.createObject("Target");
    // Large enough to lie under both the screen's centre and the point {10, 10} pressed later.
    target.addComponent<BoxCollider2D>()->size = {20, 20};
    Counter* world = target.addComponent<Counter>();

    GameObject& canvas = uiCanvas();
    GameObject& buttonObject = engine.createObject("Button", &canvas.transform());
    auto* rt = buttonObject.addComponent<RectTransform>();
    // The canvas is four units to a pixel, so this is 100 x 50 pixels around the centre, far from
    // {10, 10}.
    rt->sizeDelta = {400, 200};
    buttonObject.addComponent<Image>();
    auto* button = buttonObject.addComponent<Button>();
    Counter* bound = buttonObject.addComponent<Counter>();
    MethodCall call;
    call.target = &buttonObject;
    call.type = ComponentRegistry::instance().find("Counter");
    // The method is looked up on the type found just before, under the name describe gave it, so
    // the order of these lines matters.
    call.method = call.type->method("Bump");
    button->onClick.push_back(call);
    int listened = 0;
    button->addListener([&] { ++listened; });

    const Vec2 centre{kScreen.width / 2.0f, kScreen.height / 2.0f};
    // Passing false leaves the pointer down, so the selection can be checked while held; the
    // release is queued by hand below.
    press(centre, false);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), &buttonObject);
    engine.input().queue({InputEvent::Kind::Up, centre});
    engine.frame(1.0 / 60);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(bound->calls, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(world->presses, 0) << "the press under the button never reached the collider";

    press({10, 10});  // beside the button
    EXPECT_EQ(world->presses, 1);
    EXPECT_EQ(listened, 1);

    button->interactable = false;
    // Neither total may move: listened stays at 1 from the first click, and presses at 1 from the
    // press beside the button.
    press(centre);
    EXPECT_EQ(listened, 1) << "a button that cannot be pressed does not click";
    EXPECT_EQ(world->presses, 1) << "but it still shields the world";
}

TEST_F(ButtonTest, ReleaseOffTheButtonDoesNotClick) {
    GameObject& canvas = uiCanvas();
    GameObject& b = engine.createObject("Button", &canvas.transform());
    b.addComponent<RectTransform>()->sizeDelta = {200, 200};
    b.addComponent<Image>();
    int clicks = 0;
    b.addComponent<Button>()->addListener([&] { ++clicks; });
    // The press lands on the screen's centre, inside the button's 50 x 50 pixels; the pointer then
    // moves to the corner before it is released. All three events are queued before the first
    // frame runs.
    engine.input().queue({InputEvent::Kind::Down, {135, 240}});
    engine.input().queue({InputEvent::Kind::Move, {5, 5}});
    engine.input().queue({InputEvent::Kind::Up, {5, 5}});
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AButtonGoneWhilePressedLeavesNothingSelectedAndItsReleaseClicksNothing) {
    // As when Next reloads the scene under a finger on another button.
    GameObject& canvas = uiCanvas();
    // The listener refers to the caller's counter, so that counter must outlive the frames in
    // which the button can be clicked.
    auto makeButton = [&](int& clicks) -> GameObject& {
        GameObject& b = engine.createObject("Button", &canvas.transform());
        b.addComponent<RectTransform>()->sizeDelta = {200, 200};
        b.addComponent<Image>();
        b.addComponent<Button>()->addListener([&clicks] { ++clicks; });
        return b;
    };
    int goneClicks = 0, newClicks = 0;
    GameObject& gone = makeButton(goneClicks);
    const Vec2 centre{kScreen.width / 2.0f, kScreen.height / 2.0f};
    press(centre, false);
    ASSERT_EQ(EventSystem::current->currentSelectedGameObject(), &gone);
    // The reference gone must not be used after this; the frame that follows runs before the
    // selection is checked.
    engine.destroy(gone);
    engine.frame(1.0 / 60);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), nullptr);
    // Same parent and size, so the release falls on a live button that was never pressed. A click
    // judged by the release position alone would show up in newClicks.
    makeButton(newClicks);  // in its place
    engine.input().queue({InputEvent::Kind::Up, centre});
    engine.frame(1.0 / 60);
    // Counters only grow, so a sum of zero means that both are zero.
    EXPECT_EQ(goneClicks + newClicks, 0) << "the release belongs to no press of a live button";
}
