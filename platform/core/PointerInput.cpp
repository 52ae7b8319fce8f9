// PointerInput: applies queued input events frame by frame.
#include "platform/core/PointerInput.h"

namespace qb {

void PointerInput::beginFrame() {
    pressed_ = released_ = back_ = false;
    for (; next_ < pending_.size(); ++next_) {
        const InputEvent& e = pending_[next_];
        const bool edge = e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Up;
        if (edge && (pressed_ || released_)) break;  // next edge waits for the next frame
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
