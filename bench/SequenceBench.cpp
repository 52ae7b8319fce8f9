// SequenceBench: cost of resuming many timed sequences in one frame, of many that wait, and of
// starting and cancelling per owner; heap allocations per frame are counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace qb {
namespace {

constexpr double kFrame = 1.0 / 60;

Sequence repeatWait(double seconds, uint64_t& steps) {
    for (;;) {
        co_await wait(seconds);
        ++steps;
    }
}

Sequence repeatNextFrame(uint64_t& steps) {
    for (;;) {
        co_await nextFrame();
        ++steps;
    }
}

Sequence waitOnce(double seconds) {
    co_await wait(seconds);
}

// Runs frames of advance + update, reporting time per frame, resumes and allocations per frame.
void runFrames(benchmark::State& state, Clock& clock, Scheduler& scheduler, const uint64_t& steps) {
    for (int i = 0; i < 3; ++i) {  // let the buffers reach their steady size
        clock.advance(kFrame);
        scheduler.update();
    }
    const uint64_t stepsBefore = steps;
    const uint64_t allocationsBefore = gAllocations.load();
    for (auto _ : state) {
        clock.advance(kFrame);
        scheduler.update();
        scheduler.endOfFrame();
    }
    const uint64_t allocations = gAllocations.load() - allocationsBefore;  // before the counters
    const double frames = static_cast<double>(state.iterations());
    state.counters["resumes_per_frame"] = static_cast<double>(steps - stepsBefore) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

// Every sequence falls due in every frame through the due-time heap (wait of one frame).
void BM_AllDueTimed(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    uint64_t steps = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    for (int& owner : owners) scheduler.start(repeatWait(kFrame, steps), &owner);
    runFrames(state, clock, scheduler, steps);
}
BENCHMARK(BM_AllDueTimed)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every sequence falls due in every frame through the next-frame queue.
void BM_AllDueNextFrame(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    uint64_t steps = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    for (int& owner : owners) scheduler.start(repeatNextFrame(steps), &owner);
    runFrames(state, clock, scheduler, steps);
}
BENCHMARK(BM_AllDueNextFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Waits of 1 to 50 frames: a fiftieth or more falls due per frame, out of schedule order.
void BM_StaggeredDue(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    uint64_t steps = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < owners.size(); ++i)
        scheduler.start(repeatWait(kFrame * static_cast<double>(1 + (i * 7919) % 50), steps),
                        &owners[i]);
    runFrames(state, clock, scheduler, steps);
}
BENCHMARK(BM_StaggeredDue)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Nothing falls due: the frame costs the heap-top checks only.
void BM_AllWaiting(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    uint64_t steps = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    for (int& owner : owners) scheduler.start(repeatWait(1e9, steps), &owner);
    runFrames(state, clock, scheduler, steps);
}
BENCHMARK(BM_AllWaiting)->Arg(10000)->Unit(benchmark::kNanosecond);

// Starting a sequence for a new owner and cancelling that owner, among many live ones.
void BM_StartThenCancelOwner(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    uint64_t steps = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    for (int& owner : owners) scheduler.start(repeatWait(1e9, steps), &owner);
    int component = 0;
    const uint64_t allocationsBefore = gAllocations.load();
    for (auto _ : state) {
        scheduler.start(waitOnce(1.0), &component);
        scheduler.cancelOwner(&component);
    }
    const uint64_t allocations = gAllocations.load() - allocationsBefore;
    state.counters["allocs_per_start"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartThenCancelOwner)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
