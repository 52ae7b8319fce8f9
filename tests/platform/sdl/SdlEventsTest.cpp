// SdlEvents with a window on SDL's offscreen video driver: translation, filtering, resizes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace qb {
namespace {

using Kind = WindowEvent::Kind;

// Feeds hand-built SDL events through SDL's own queue and checks what poll() makes of them. The
// fixture opens a window on the offscreen driver, builds the event reader on that device and polls
// once, so that startup events don't mix with a test's own. The push helpers only queue; a test
// sees the results when it calls poll(). Another test resizes the window itself and expects the
// output size and the frame to follow.
class SdlEventsTest : public ::testing::Test {
  protected:
    SdlEventsTest() {
        log.setQuiet(true);
        // Must be set before the device opens its window; the override priority also beats an
        // SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        device = std::make_unique<SdlRenderDevice>(log, SdlRenderDevice::Mode::Window);
        events = std::make_unique<SdlEvents>(*device);
        events->poll();  // whatever the window's creation queued
    }
    ~SdlEventsTest() override {
        // The event reader was built on the device, so it goes first.
        events.reset();
        device.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, device->windowId(), which, 0, x, y, 0, 0};
        } else {
            event.button.type = type;
            event.button.windowID = device->windowId();
            event.button.which = which;
            event.button.button = button;
            event.button.x = x, event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    // Touch positions are fractions of the window, not pixels: on 540 x 960, (0.5, 0.25) is (270,
    // 240).
    void pushFinger(Uint32 type, float x, float y, SDL_FingerID finger) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x, event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void pushKey(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    Log log;
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<SdlEvents> events;
};

TEST_F(SdlEventsTest, PointerFingerBackAndQuitArriveInOrderInOutputPixels) {
    ASSERT_TRUE(device->hasWindow());
    ASSERT_EQ(device->outputSize(), (PixelSize{540, 960}));
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    pushMouse(SDL_MOUSEMOTION, 110, 210);
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);                  // not a pointer press
    pushMouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // made up from a touch
    pushMouse(SDL_MOUSEBUTTONUP, 120, 220);
    pushFinger(SDL_FINGERDOWN, 0.5f, 0.25f, 7);
    pushFinger(SDL_FINGERMOTION, 0.25f, 0.5f, 7);
    pushFinger(SDL_FINGERUP, 0.25f, 0.5f, 7);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE, 1);  // key repeat
    pushKey(SDLK_a);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    const auto got = events->poll();
    struct Expected {
        Kind kind;
        Vec2 position;
        int64_t finger;
    };
    // Twelve events went in and eight come out: the right button, the touch-made release, the
    // repeated Escape and the letter key are dropped, and the rest keep their order.
    const Expected expected[] = {
        {Kind::PointerDown, {100, 200}, 0},
        {Kind::PointerMove, {110, 210}, 0},
        {Kind::PointerUp, {120, 220}, 0},
        {Kind::FingerDown, {270, 240}, 7},
        {Kind::FingerMove, {135, 480}, 7},
        {Kind::FingerUp, {135, 480}, 7},
        {Kind::Back, {}, 0},
        {Kind::Quit, {}, 0},
    };
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].position, expected[i].position);
        EXPECT_EQ(got[i].finger, expected[i].finger);
    }
    EXPECT_TRUE(events->poll().empty());
}

TEST_F(SdlEventsTest, OutputFollowsTheWindowSize) {
    SDL_SetWindowSize(SDL_GetWindowFromID(device->windowId()), 600, 800);
    const auto got = events->poll();
    ASSERT_FALSE(got.empty());
    // A resize may queue more than one event, so only the last is checked.
    EXPECT_EQ(got.back().kind, Kind::Resized);
    EXPECT_EQ(got.back().size, (PixelSize{600, 800}));
    EXPECT_EQ(device->outputSize(), (PixelSize{600, 800}));

    device->clear({1, 0, 0, 1});
    // This is the last pixel of a 600 x 800 frame; x = 599 lies outside the former width of 540,
    // so a frame of the old size could not hold it.
    EXPECT_EQ(device->readPixels({599, 799, 1, 1}).at(0), 0xFFFF0000u);
    device->present();
}

}  // namespace
}  // namespace qb
