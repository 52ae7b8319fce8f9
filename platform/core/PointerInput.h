// PointerInput: the pointer (mouse or first touch), touch count and back key, as seen this frame.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace qb {

struct InputEvent {
    enum class Kind { Down, Move, Up, Back, TouchCount };
    Kind kind = Kind::Move;
    Vec2 screen{};  // pixels, origin at the top-left corner, y down
    int touches = 0;
};

class PointerInput {
  public:
    // Queued events are applied at the start of a frame, up to and including the first press; a
    // release is applied in a frame of its own. A drag queued in one go reaches the game as a
    // press, the moves and the release in three frames, each at its own position.
    void queue(const InputEvent& event) { pending_.push_back(event); }
    void beginFrame();
    // The events beginFrame applied this frame, in order: what a recorder writes down.
    const std::vector<InputEvent>& appliedThisFrame() const { return applied_; }

    Vec2 position() const { return position_; }  // mouse position, or the first touch's
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool backPressedThisFrame() const { return back_; }
    int touchCount() const { return touchPlatform_ ? touchCount_ : 0; }

    // On the touch platform the game reads touches; on the desktop the mouse.
    bool isTouchPlatform() const { return touchPlatform_; }
    void setTouchPlatform(bool touch) { touchPlatform_ = touch; }

  private:
    std::vector<InputEvent>
        pending_;  // drained from next_; reused, so steady frames allocate nothing
    size_t next_ = 0;
    std::vector<InputEvent> applied_;  // reused likewise
    Vec2 position_{};
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    bool touchPlatform_ = false;
    int touchCount_ = 0;
};

}  // namespace qb
