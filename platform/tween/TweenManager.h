// TweenManager: creates value tweens and steps them once per frame from the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Trace.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSlot.h"

namespace qb {

// Timing, for a tween created during frame F (Clock::frameCount() == F):
// - the step of frame F leaves it alone, so the caller may still read the old value in that frame;
// - from frame F + 1 on, each step adds the frame's delta (game time, or real time with
//   setRealtime) to the delay and then to the tween; the step in which the delay runs out reads the
//   start value, runs onStart, and writes the first value with the time left over;
// - the step in which the time reaches the duration (within a microsecond) writes the end value
//   exactly, runs onUpdate and then onComplete. Duration 0 completes at the first step it is due.
// Tweens step in creation order, so of two tweens on one value the later one writes last.
// Callbacks may create and kill tweens (their own included); tweens created by a callback wait for
// the next frame. `target` is any pointer naming what the tween moves (for killTarget), or null.
class TweenManager {
  public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    TweenManager(Clock& clock, Trace* trace);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the value get returns at the start to `end`. An empty get or set gives no tween.
    Tween to(const void* target, Getter<float> get, Setter<float> set, float end, double duration);
    Tween to(const void* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, double duration);
    Tween to(const void* target, Getter<Color> get, Setter<Color> set, Color end, double duration);
    // A float from `from` to `end`, written through set: a value that lives only in the tween.
    Tween fromTo(const void* target, float from, float end, double duration, Setter<float> set);

    void step();  // once per frame, after the clock has advanced
    // Kills every tween of target silently (no complete callback): the target is being destroyed.
    void killTarget(const void* target);
    std::size_t liveCount() const { return order_.size() - ended_; }

  private:
    friend class Tween;
    static constexpr uint32_t kChunkBits = 8;  // 256 slots a chunk; chunks never move
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    template <class T>
    Tween create(const void* target, TweenSlot::Track<T> track, double duration);
    uint32_t acquireSlot();
    TweenSlot& slotAt(uint32_t index) const {
        return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    }
    TweenSlot* find(const Tween& tween) const;
    void kill(const Tween& tween);
    void advance(TweenSlot& slot, double dt);
    void start(TweenSlot& slot);
    void write(TweenSlot& slot, float easedProgress, bool atEnd);
    void end(TweenSlot& slot, bool completed);
    void sweep();
    bool tracing() const { return trace_ && trace_->active(); }
    void traceEvent(const char* type, const TweenSlot& slot, nlohmann::json fields) const;

    Clock& clock_;
    Trace* trace_;
    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    uint32_t slotCount_ = 0;      // slots handed out so far, free or not
    std::vector<uint32_t> free_;  // slots to reuse
    std::vector<uint32_t>
        order_;              // slots of created tweens in creation order, ended ones until swept
    std::size_t ended_ = 0;  // ended slots still in order_
    bool stepping_ = false;
};

}  // namespace qb
