// SdlEvents: SDL's event queue translated to output pixels.
#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

#include "platform/sdl/SdlRenderDevice.h"

namespace qb {

// Turns SDL's queued events into plain values with positions in output pixels. Each poll() empties
// the queue in order and drops the kinds it has no use for. The render device supplies the scale:
// mouse points pass through windowToOutput, while touches are multiplied by outputSize. The device
// is kept by reference and so must outlive this object. SDL counts starts of its events subsystem,
// and the destructor gives back the one taken here.
SdlEvents::SdlEvents(SdlRenderDevice& device) : device_(device) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

SdlEvents::~SdlEvents() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::vector<WindowEvent> SdlEvents::poll() {
    using Kind = WindowEvent::Kind;
    std::vector<WindowEvent> events;
    const auto pointer = [&](Kind kind, int x, int y) {
        events.push_back({kind, device_.windowToOutput({float(x), float(y)})});
    };
    // SDL reports touches as fractions of the window, so x 0.5 on an output 1080 pixels wide
    // becomes 540. The finger id lets a reader tell simultaneous touches apart.
    const auto finger = [&](Kind kind, const SDL_TouchFingerEvent& touch) {
        const PixelSize output = device_.outputSize();
        events.push_back({kind,
                          {touch.x * float(output.width), touch.y * float(output.height)},
                          static_cast<int64_t>(touch.fingerId)});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT)
                    pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                            event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    pointer(Kind::PointerMove, event.motion.x, event.motion.y);
                break;
            case SDL_FINGERDOWN:
                finger(Kind::FingerDown, event.tfinger);
                break;
            case SDL_FINGERUP:
                finger(Kind::FingerUp, event.tfinger);
                break;
            case SDL_FINGERMOTION:
                finger(Kind::FingerMove, event.tfinger);
                break;
            case SDL_KEYDOWN:
                // A held key makes SDL send repeated key-downs; skipping those gives one Back for
                // each press.
                if (!event.key.repeat &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                    events.push_back({Kind::Back});
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED also covers sizes set by the program, which SDL's RESIZED does not.
                // Minimising a focused window can bring both focus-lost and minimised, so two
                // Background events may follow each other, and likewise two Foreground ones on
                // restoring.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    events.push_back({Kind::Resized, {}, 0, device_.outputSize()});
                else if (event.window.event == SDL_WINDOWEVENT_SHOWN)
                    events.push_back({Kind::Shown, {}, 0, device_.outputSize()});
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                         event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    events.push_back({Kind::Background});
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         event.window.event == SDL_WINDOWEVENT_RESTORED)
                    events.push_back({Kind::Foreground});
                break;
            case SDL_QUIT:
                events.push_back({Kind::Quit});
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace qb
