// SdlEvents: the window's pointer, touch, back-key, resize, shown and quit events as plain values.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/device/RenderDevice.h"

namespace qb {

class SdlRenderDevice;

struct WindowEvent {
    enum class Kind {
        PointerDown,  // left mouse button
        PointerUp,
        PointerMove,
        FingerDown,
        FingerUp,
        FingerMove,
        Back,  // Escape, or the phone's back key
        Resized,
        Shown,       // the window is mapped on the display and can take input
        Background,  // the window lost the focus or was minimised
        Foreground,  // the window has the focus again or was restored
        Quit,
    };
    Kind kind = Kind::PointerMove;
    Vec2 position{};     // output pixels, origin top-left, y down (pointer and finger kinds)
    int64_t finger = 0;  // which finger (finger kinds)
    PixelSize size{};    // the new output size (Resized)
};

class SdlEvents {
  public:
    explicit SdlEvents(SdlRenderDevice& device);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    // Everything that happened since the last call, in order. Mouse events that SDL makes up
    // from touches are left out: the finger events carry them.
    std::vector<WindowEvent> poll();

  private:
    SdlRenderDevice& device_;
};

}  // namespace qb
