// TweenSlot: the state of one tween in the pool of TweenManager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace qb {

struct TweenSlot {
    // The tweened value: read through get when the tween starts, written through set.
    template <class T>
    struct Track {
        std::function<T()> get;  // empty: from is fixed at creation
        std::function<void(T)> set;
        T from, to;
    };

    enum class State : uint8_t { Free, Waiting, Running, Ended };

    State state = State::Free;
    Ease ease = kDefaultEase;
    bool realtime = false;
    uint32_t generation = 0;    // changes when the slot is reused, which retires old handles
    uint64_t createdFrame = 0;  // Clock::frameCount() at creation: no step in that frame
    double delay = 0;           // seconds still to wait before the start
    double duration = 0;
    double elapsed = 0;  // seconds since the start
    const void* target = nullptr;
    std::variant<Track<float>, Track<Vec3>, Track<Color>> track;
    std::function<void()> onStart, onUpdate, onComplete;
    std::string name;

    bool live() const { return state == State::Waiting || state == State::Running; }
};

}  // namespace qb
