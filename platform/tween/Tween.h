// Tween: a handle to one value tween; it outlives the tween, and every call on an ended tween does
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tween/Ease.h"

namespace qb {

class TweenManager;
struct TweenSlot;

// Settings are meant for the frame the tween is created in (builder style, each returns *this);
// setDelay and onStart only matter before the tween has started. A running callback may kill any
// tween and create new ones, but not replace itself.
class Tween {
  public:
    Tween() = default;  // refers to no tween

    Tween& setEase(Ease ease);
    Tween& setDelay(double seconds);              // counted from the frame after creation
    Tween& setRealtime(bool realtime = true);     // real time: runs on while the time scale is 0
    Tween& setName(std::string name);             // shown in the trace
    Tween& onStart(std::function<void()> fn);     // when the delay ends, before the first update
    Tween& onUpdate(std::function<void()> fn);    // after each write of the value, the last one too
    Tween& onComplete(std::function<void()> fn);  // after the end value has been written

    void kill();            // ends the tween where it is; its complete callback does not run
    bool isActive() const;  // created and neither completed nor killed

    bool operator==(const Tween&) const = default;

  private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenSlot* slot() const;

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace qb
