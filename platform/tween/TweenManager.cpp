// TweenManager: a pool of tweens in stable chunks, stepped in creation order.
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace qb {

namespace {

// Frame deltas are sums of fractions like 1/60 that miss round numbers by a few ulps.
constexpr double kTimeEpsilon = 1e-6;

// Gives write() its Color case: the four channels, alpha included, are blended by the same t.
constexpr Color lerp(Color a, Color b, float t) {
    return {qb::lerp(a.r, b.r, t), qb::lerp(a.g, b.g, t), qb::lerp(a.b, b.b, t),
            qb::lerp(a.a, b.a, t)};
}

}  // namespace

TweenManager::TweenManager(Clock& clock, Trace* trace) : clock_(clock), trace_(trace) {}

TweenManager::~TweenManager() = default;

// The start value is only a blank here; start() fills it from get once the delay has run out.
// Without a getter the tween would run from that blank, hence the empty handle.
Tween TweenManager::to(const void* target, Getter<float> get, Setter<float> set, float end,
                       double duration) {
    if (!get) return {};
    return create(target, TweenSlot::Track<float>{std::move(get), std::move(set), {}, end},
                  duration);
}

Tween TweenManager::to(const void* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end,
                       double duration) {
    if (!get) return {};
    return create(target, TweenSlot::Track<Vec3>{std::move(get), std::move(set), {}, end},
                  duration);
}

Tween TweenManager::to(const void* target, Getter<Color> get, Setter<Color> set, Color end,
                       double duration) {
    if (!get) return {};
    return create(target, TweenSlot::Track<Color>{std::move(get), std::move(set), {}, end},
                  duration);
}

// The empty getter marks `from` as fixed, so start() leaves it alone.
Tween TweenManager::fromTo(const void* target, float from, float end, double duration,
                           Setter<float> set) {
    return create(target, TweenSlot::Track<float>{{}, std::move(set), from, end}, duration);
}

// Makes a slot into a waiting tween at the back of order_. The settings are reset one by one
// because a reused slot still holds those of its last tween; its callbacks and name were already
// cleared by sweep().
template <class T>
Tween TweenManager::create(const void* target, TweenSlot::Track<T> track, double duration) {
    if (!track.set) return {};
    const uint32_t index = acquireSlot();
    TweenSlot& slot = slotAt(index);
    slot.state = TweenSlot::State::Waiting;
    slot.ease = kDefaultEase;
    slot.realtime = false;
    slot.createdFrame = clock_.frameCount();
    slot.delay = 0;
    slot.duration = std::max(0.0, duration);
    slot.elapsed = 0;
    slot.target = target;
    slot.track = std::move(track);
    order_.push_back(index);
    return Tween(this, index, slot.generation);
}

// Takes the most recently freed slot first. A chunk is added only when all are handed out, so at
// slotCount_ 0, 256, 512 and so on.
uint32_t TweenManager::acquireSlot() {
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    if (slotCount_ == chunks_.size() * kChunkSize)
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    return slotCount_++;
}

// The index is checked first because slotAt() does no bounds check. The generation rejects a
// handle whose slot was swept; live() rejects a tween that has ended but still awaits the sweep,
// when the generation has not changed yet.
TweenSlot* TweenManager::find(const Tween& tween) const {
    if (tween.index_ >= slotCount_) return nullptr;
    TweenSlot& slot = slotAt(tween.index_);
    return slot.generation == tween.generation_ && slot.live() ? &slot : nullptr;
}

void TweenManager::kill(const Tween& tween) {
    if (TweenSlot* slot = find(tween)) end(*slot, false);
}

void TweenManager::killTarget(const void* target) {
    if (!target) return;
    // end() only marks slots and leaves order_ as it is, so the loop can go on while it kills.
    for (uint32_t index : order_) {
        TweenSlot& slot = slotAt(index);
        if (slot.target == target && slot.live()) end(slot, false);
    }
}

void TweenManager::step() {
    if (stepping_) return;  // a callback cannot step the tweens again
    // Releases the tweens killed since the last step.
    sweep();
    stepping_ = true;
    const uint64_t frame = clock_.frameCount();
    const double gameDt = clock_.deltaTime(), realDt = clock_.unscaledDeltaTime();
    // Slots stay put while callbacks create tweens, and ended ones are only reused after the sweep,
    // so a slot reference held across a callback stays valid.
    const std::size_t count = order_.size();
    // Tweens created by callbacks land beyond count. Their push_back may move the array, so order_
    // is read by position, not through an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot& slot = slotAt(order_[i]);
        if (slot.live() && slot.createdFrame != frame)
            advance(slot, slot.realtime ? realDt : gameDt);
    }
    stepping_ = false;
    sweep();
}

// Time left over from the delay goes to the tween: with delay 0.1, duration 0.5 and dt 0.25,
// elapsed starts at 0.15 and the first write is at progress 0.3.
void TweenManager::advance(TweenSlot& slot, double dt) {
    if (slot.state == TweenSlot::State::Waiting) {
        slot.delay -= dt;
        if (slot.delay > kTimeEpsilon) return;
        slot.elapsed = std::max(0.0, -slot.delay);
        start(slot);
        if (slot.state != TweenSlot::State::Running) return;  // killed by its start callback
    } else {
        slot.elapsed += dt;
    }
    // Duration 0 always ends here, so the division below has a divisor above kTimeEpsilon.
    if (slot.elapsed + kTimeEpsilon >= slot.duration) {
        write(slot, 1, true);
        // The setter or the update callback may have killed the tween, which then must not
        // complete.
        if (slot.state == TweenSlot::State::Running) end(slot, true);
    } else {
        write(slot, evaluateEase(slot.ease, float(slot.elapsed / slot.duration)), false);
    }
}

void TweenManager::start(TweenSlot& slot) {
    std::visit(
        [](auto& track) {
            if (track.get) track.from = track.get();
        },
        slot.track);
    // Running is set before the callback, so a kill from onStart is traced as the end of a started
    // tween.
    slot.state = TweenSlot::State::Running;
    if (tracing()) traceEvent("tween_start", slot, {{"duration", slot.duration}});
    if (slot.onStart) slot.onStart();
}

void TweenManager::write(TweenSlot& slot, float easedProgress, bool atEnd) {
    std::visit(
        [&](auto& track) {
            // The end value is passed as it is, since interpolating at 1 could miss it by
            // rounding.
            track.set(atEnd ? track.to : lerp(track.from, track.to, easedProgress));
        },
        slot.track);
    if (slot.onUpdate && slot.state == TweenSlot::State::Running) slot.onUpdate();
}

void TweenManager::end(TweenSlot& slot, bool completed) {
    const bool started = slot.state == TweenSlot::State::Running;
    // The state changes before onComplete runs, so that callback already finds the tween inactive.
    slot.state = TweenSlot::State::Ended;
    ++ended_;
    if (started && tracing()) traceEvent("tween_end", slot, {{"completed", completed}});
    if (completed && slot.onComplete) slot.onComplete();
    // Outside a step nothing runs the slot's functions, so their captures can go now.
    if (!stepping_) {
        slot.track = {};
        slot.onStart = slot.onUpdate = slot.onComplete = nullptr;
    }
}

void TweenManager::sweep() {
    if (ended_ == 0) return;
    std::erase_if(order_, [this](uint32_t index) {
        TweenSlot& slot = slotAt(index);
        if (slot.state != TweenSlot::State::Ended) return false;
        slot.state = TweenSlot::State::Free;
        // Raised on release, not on reuse, so old handles are already stale while the slot lies in
        // free_.
        ++slot.generation;
        slot.target = nullptr;
        slot.track = {};
        slot.onStart = slot.onUpdate = slot.onComplete = nullptr;
        slot.name.clear();
        free_.push_back(index);
        return true;
    });
    ended_ = 0;
}

// Callers must ask tracing() first, as trace_ is used here without a check.
void TweenManager::traceEvent(const char* type, const TweenSlot& slot,
                              nlohmann::json fields) const {
    if (!slot.name.empty()) fields["name"] = slot.name;
    trace_->event(type, std::move(fields));
}

}  // namespace qb
