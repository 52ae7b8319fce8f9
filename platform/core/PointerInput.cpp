// PointerInput: applies queued input events frame by frame.
#include "platform/core/PointerInput.h"

namespace qb {

void PointerInput::beginFrame() {
    pressed_ = released_ = back_ = false;
    applied_.clear();
    const size_t first = next_;
    // A press ends the frame's events and a release has a frame of its own: the game sees the
    // pointer where it was pressed, follows it for a frame, and sees it let go where it was, even
    // when a whole drag arrives within one slow frame.
    for (bool edge = false; !edge && next_ < pending_.size(); ++next_) {
        const InputEvent& e = pending_[next_];
        if (e.kind == InputEvent::Kind::Up && next_ > first) break;
        edge = e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Up;
        applied_.push_back(e);
        switch (e.kind) {
            case InputEvent::Kind::Down:
                position_ = e.screen;
                if (!held_) pressed_ = true;
                held_ = true;
                if (touchCount_ == 0) touchCount_ = 1;
                break;
            case InputEvent::Kind::Move:
                position_ = e.screen;
                break;
            case InputEvent::Kind::Up:
                if (held_) released_ = true;
                held_ = false;
                touchCount_ = 0;
                break;
            case InputEvent::Kind::Back:
                back_ = true;
                break;
            case InputEvent::Kind::TouchCount:
                touchCount_ = e.touches;
                break;
        }
    }
    if (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
    }
}

}  // namespace qb
