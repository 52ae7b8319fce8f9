// Scheduler: slots, due-time heaps and frame queues behind timed sequences and delayed calls.
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/base/Trace.h"

namespace qb {

namespace {

// Min-heap order for std::push_heap/pop_heap: earliest due first, then earliest scheduled.
// Function objects rather than functions, so that the heap algorithms inline them.
struct DueLater {
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.due > b.due || (a.due == b.due && a.order > b.order);
    }
};

struct ScheduledEarlier {
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.order < b.order;
    }
};

// How many heap entries are due, counting no further than cap. The due entries form a subtree
// at the root, so this visits at most cap of them and their children.
template <class Entry>
size_t countDue(const std::vector<Entry>& heap, size_t index, double limit, size_t cap) {
    if (cap == 0 || index >= heap.size() || heap[index].due > limit) return 0;
    size_t count = 1;
    count += countDue(heap, 2 * index + 1, limit, cap - count);
    count += countDue(heap, 2 * index + 2, limit, cap - count);
    return count;
}

}  // namespace

Scheduler::Scheduler(Clock& clock, Trace* trace) : clock_(clock), trace_(trace) {}

Scheduler::~Scheduler() {
    trace_ = nullptr;
    // Unhook every waiter first so that no sequence resumes while the others are destroyed.
    for (uint32_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].kind != SlotKind::Free) dropPendingWait(s);
    for (uint32_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].kind != SlotKind::Free && !slots_[s].running) finish(s, true);
}

SequenceHandle Scheduler::start(Sequence sequence, const void* owner, std::string_view name) {
    if (!sequence) return {};
    const Sequence::Handle root = sequence.release();
    const uint32_t s = allocate(SlotKind::Sequence, owner);
    Slot& slot = slots_[s];
    slot.root = root;
    slot.leaf = root;
    slot.name.assign(name);
    root.promise().scheduler_ = this;
    root.promise().slot_ = s;
    const uint32_t generation = slot.generation;
    if (trace_ && trace_->active()) trace_->event("sequence_start", {{"name", name}});
    resume(s);
    return SequenceHandle(this, s, generation);
}

DelayedCall Scheduler::invoke(std::function<void()> fn, double delaySeconds, const void* owner) {
    if (!fn) return {};
    const uint32_t s = allocate(SlotKind::Call, owner);
    slots_[s].call = std::move(fn);
    slots_[s].name.clear();
    schedule(s, Pending::GameHeap, delaySeconds);
    return DelayedCall(this, s, slots_[s].generation);
}

void Scheduler::cancelOwner(const void* owner) {
    const auto found = owners_.find(owner);
    if (found == owners_.end()) return;
    // Unhook them all before ending any, so that none resumes because a sibling it awaited ended.
    const size_t base = cancelling_.size();
    for (uint32_t s = found->second; s != kNone; s = slots_[s].ownerNext) {
        cancelling_.push_back({s, slots_[s].generation});
        dropPendingWait(s);
    }
    const size_t end = cancelling_.size();
    // The list runs newest first; end them oldest first.
    for (size_t i = end; i-- > base;) stop(cancelling_[i].slot, cancelling_[i].generation);
    cancelling_.resize(base);
}

void Scheduler::update() {
    due_.clear();
    collectDue(gameHeap_, clock_.time());
    collectDue(realHeap_, clock_.realTime());

    const uint64_t frame = clock_.frameCount();
    size_t ready = 0;
    while (ready < nextFrame_.size() && nextFrame_[ready].frame < frame) ++ready;
    for (size_t i = 0; i < ready; ++i)
        if (current(nextFrame_[i].slot, nextFrame_[i].order)) {
            slots_[nextFrame_[i].slot].pending = Pending::None;
            due_.push_back(nextFrame_[i]);
        }
    nextFrame_.erase(nextFrame_.begin(), nextFrame_.begin() + static_cast<ptrdiff_t>(ready));

    size_t kept = 0;
    for (const Queued& entry : untils_) {
        if (!current(entry.slot, entry.order)) continue;
        if (entry.frame < frame)
            due_.push_back(entry);
        else
            untils_[kept++] = entry;
    }
    untils_.resize(kept);

    if (!std::is_sorted(due_.begin(), due_.end(), ScheduledEarlier()))
        std::sort(due_.begin(), due_.end(), ScheduledEarlier());

    for (size_t i = 0; i < due_.size(); ++i) {
        const Queued entry = due_[i];
        if (!current(entry.slot, entry.order)) continue;  // ended by something that ran before
        const Slot& slot = slots_[entry.slot];
        if (slot.kind == SlotKind::Call)
            runCall(entry.slot);
        else if (slot.pending == Pending::Until)
            checkCondition(entry);
        else
            resume(entry.slot);
    }

    if (staleTimed_ > 256 && staleTimed_ * 2 > gameHeap_.size() + realHeap_.size()) compactHeaps();
}

void Scheduler::endOfFrame() {
    endOfFrameRunning_.swap(endOfFrame_);  // what these resumes schedule waits for the next frame
    for (const Queued& entry : endOfFrameRunning_)
        if (current(entry.slot, entry.order)) resume(entry.slot);
    endOfFrameRunning_.clear();
}

void Scheduler::suspend(uint32_t s, std::coroutine_handle<> waiting, Wait& wait) {
    Slot& slot = slots_[s];
    slot.leaf = waiting;
    if (slot.stopRequested) return;  // ends when control comes back to the scheduler
    switch (wait.kind()) {
        case Wait::Kind::GameTime:
            schedule(s, Pending::GameHeap, wait.seconds());
            break;
        case Wait::Kind::RealTime:
            schedule(s, Pending::RealHeap, wait.seconds());
            break;
        case Wait::Kind::NextFrame:
            schedule(s, Pending::NextFrame, 0);
            break;
        case Wait::Kind::EndOfFrame:
            schedule(s, Pending::EndOfFrame, 0);
            break;
        case Wait::Kind::Until:
            slot.condition = wait.takeCondition();
            schedule(s, Pending::Until, 0);
            break;
        case Wait::Kind::Sequence: {
            if (wait.target().scheduler_ != this) {  // another scheduler's: poll it instead
                slot.condition = [target = wait.target()] { return target.done(); };
                schedule(s, Pending::Until, 0);
                break;
            }
            const uint32_t target = wait.target().slot_;
            slot.awaited = target;
            slot.nextWaiter = slots_[target].firstWaiter;
            slots_[target].firstWaiter = s;
            schedule(s, Pending::Sequence, 0);
            break;
        }
    }
}

void Scheduler::stop(uint32_t s, uint32_t generation) {
    if (!isLive(s, generation)) return;
    if (slots_[s].running) {
        slots_[s].stopRequested = true;
        return;
    }
    finish(s, true);
}

bool Scheduler::isLive(uint32_t s, uint32_t generation) const {
    return s < slots_.size() && slots_[s].generation == generation &&
           slots_[s].kind != SlotKind::Free;
}

uint32_t Scheduler::allocate(SlotKind kind, const void* owner) {
    uint32_t s = freeHead_;
    if (s != kNone) {
        freeHead_ = slots_[s].nextFree;
    } else {
        s = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        if (slots_.size() > due_.capacity()) reserveQueues(slots_.capacity());
    }
    Slot& slot = slots_[s];
    slot.kind = kind;
    slot.pending = Pending::None;
    slot.running = false;
    slot.stopRequested = false;
    slot.waitOrder = 0;
    slot.owner = owner;
    slot.awaited = slot.nextWaiter = slot.firstWaiter = slot.nextFree = kNone;
    linkOwner(s);
    ++live_;
    return s;
}

void Scheduler::reserveQueues(size_t slots) {
    // Each live slot has at most one entry queued: room for all keeps frames allocation-free.
    for (std::vector<Timed>* heap : {&gameHeap_, &realHeap_}) heap->reserve(slots);
    for (std::vector<Queued>* queue :
         {&nextFrame_, &endOfFrame_, &endOfFrameRunning_, &untils_, &due_})
        queue->reserve(slots);
}

void Scheduler::schedule(uint32_t s, Pending where, double seconds) {
    const uint64_t order = ++scheduleCounter_;
    const bool timed = where == Pending::GameHeap || where == Pending::RealHeap;
    if (timed && !(seconds > kTimeEpsilon)) where = Pending::NextFrame;  // also negative and NaN
    Slot& slot = slots_[s];
    slot.waitOrder = order;
    slot.pending = where;
    switch (where) {
        case Pending::GameHeap:
            gameHeap_.push_back({clock_.time() + seconds, order, s});
            std::push_heap(gameHeap_.begin(), gameHeap_.end(), DueLater());
            break;
        case Pending::RealHeap:
            realHeap_.push_back({clock_.realTime() + seconds, order, s});
            std::push_heap(realHeap_.begin(), realHeap_.end(), DueLater());
            break;
        case Pending::NextFrame:
            nextFrame_.push_back({order, s, clock_.frameCount()});
            break;
        case Pending::EndOfFrame:
            endOfFrame_.push_back({order, s, clock_.frameCount()});
            break;
        case Pending::Until:
            untils_.push_back({order, s, clock_.frameCount()});
            break;
        case Pending::Sequence:
        case Pending::None:
            break;
    }
}

void Scheduler::collectDue(std::vector<Timed>& heap, double now) {
    const double limit = now + kTimeEpsilon;
    const auto take = [this](const Timed& entry) {
        if (current(entry.slot, entry.order)) {
            slots_[entry.slot].pending = Pending::None;  // out of the heap, into due_
            due_.push_back({entry.order, entry.slot, 0});
        } else {
            --staleTimed_;
        }
    };
    // Pops while few fall due; when many do, one pass over the heap and a rebuild cost less, and
    // the array order they come in is close to schedule order, which spares the sort after.
    const size_t manyDue = 32 + heap.size() / 16;
    if (countDue(heap, 0, limit, manyDue) < manyDue) {
        while (!heap.empty() && heap.front().due <= limit) {
            std::pop_heap(heap.begin(), heap.end(), DueLater());
            take(heap.back());
            heap.pop_back();
        }
        return;
    }
    size_t kept = 0;
    for (const Timed& entry : heap) {
        if (entry.due <= limit)
            take(entry);
        else
            heap[kept++] = entry;
    }
    heap.resize(kept);
    std::make_heap(heap.begin(), heap.end(), DueLater());
}

void Scheduler::checkCondition(const Queued& entry) {
    // Held outside the slot while it runs: the condition may end its own sequence.
    const std::function<bool()> condition = std::move(slots_[entry.slot].condition);
    const bool met = condition();
    if (!current(entry.slot, entry.order)) return;
    if (!met) {
        slots_[entry.slot].condition = std::move(condition);
        untils_.push_back(entry);
        return;
    }
    resume(entry.slot);
}

void Scheduler::resume(uint32_t s) {
    Slot& slot = slots_[s];
    slot.pending = Pending::None;
    slot.waitOrder = 0;
    slot.running = true;
    slot.leaf.resume();  // may start sequences, so slots_ may move
    Slot& after = slots_[s];
    after.running = false;
    if (after.root.done())
        finish(s, false);
    else if (after.stopRequested)
        finish(s, true);
}

void Scheduler::runCall(uint32_t s) {
    const std::function<void()> fn = std::move(slots_[s].call);
    slots_[s].pending = Pending::None;
    slots_[s].waitOrder = 0;
    finish(s, false);  // first, so that the call may schedule, cancel or inspect freely
    fn();
}

void Scheduler::finish(uint32_t s, bool stopped) {
    Slot& slot = slots_[s];
    ++slot.generation;
    dropPendingWait(s);
    unlinkOwner(s);
    --live_;
    const SlotKind kind = slot.kind;
    const Sequence::Handle root = std::exchange(slot.root, {});
    std::function<void()> call = std::exchange(slot.call, nullptr);
    std::function<bool()> condition = std::exchange(slot.condition, nullptr);
    // No reference into slots_ from here: the destructors of locals and captures may start
    // sequences (moving slots_) or stop others.
    call = nullptr;
    condition = nullptr;
    if (root) root.destroy();
    if (kind == SlotKind::Sequence && trace_ && trace_->active()) {
        nlohmann::json fields = {{"name", slots_[s].name}};
        if (stopped) fields["stopped"] = true;
        trace_->event("sequence_end", std::move(fields));
    }
    // Waiters may stop one another, so the list is read afresh after each resume.
    while (slots_[s].firstWaiter != kNone) {
        const uint32_t waiter = slots_[s].firstWaiter;
        slots_[s].firstWaiter = slots_[waiter].nextWaiter;
        slots_[waiter].awaited = kNone;
        slots_[waiter].nextWaiter = kNone;
        resume(waiter);
    }
    Slot& freed = slots_[s];
    freed.kind = SlotKind::Free;
    freed.nextFree = freeHead_;
    freeHead_ = s;
}

void Scheduler::dropPendingWait(uint32_t s) {
    Slot& slot = slots_[s];
    if (slot.pending == Pending::GameHeap || slot.pending == Pending::RealHeap) ++staleTimed_;
    if (slot.pending == Pending::Sequence) {
        uint32_t* link = &slots_[slot.awaited].firstWaiter;
        while (*link != s) link = &slots_[*link].nextWaiter;
        *link = slot.nextWaiter;
        slot.awaited = slot.nextWaiter = kNone;
    }
    slot.pending = Pending::None;
    slot.waitOrder = 0;
}

void Scheduler::linkOwner(uint32_t s) {
    Slot& slot = slots_[s];
    slot.ownerPrev = slot.ownerNext = kNone;
    if (!slot.owner) return;
    uint32_t& head = owners_.try_emplace(slot.owner, kNone).first->second;
    slot.ownerNext = head;
    if (head != kNone) slots_[head].ownerPrev = s;
    head = s;
}

void Scheduler::unlinkOwner(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.owner) return;
    if (slot.ownerNext != kNone) slots_[slot.ownerNext].ownerPrev = slot.ownerPrev;
    if (slot.ownerPrev != kNone) {
        slots_[slot.ownerPrev].ownerNext = slot.ownerNext;
    } else if (slot.ownerNext != kNone) {
        owners_[slot.owner] = slot.ownerNext;
    } else {
        owners_.erase(slot.owner);
    }
    slot.owner = nullptr;
    slot.ownerPrev = slot.ownerNext = kNone;
}

void Scheduler::compactHeaps() {
    for (std::vector<Timed>* heap : {&gameHeap_, &realHeap_}) {
        std::erase_if(*heap, [this](const Timed& e) { return !current(e.slot, e.order); });
        std::make_heap(heap->begin(), heap->end(), DueLater());
    }
    staleTimed_ = 0;
}

}  // namespace qb
