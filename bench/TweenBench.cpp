// TweenBench: cost of stepping many live tweens, of killTarget, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenManager.h"

namespace qb {
namespace {

struct Sprite {
    Vec3 position, scale{1, 1, 1};
    Color color;
    float fill = 0;
};

// count live tweens spread over the three value kinds, a third with an update callback,
// long enough that none ends while measured.
struct LiveTweens {
    explicit LiveTweens(int count) : sprites(count) {
        clock.advance(1.0 / 60);
        for (int i = 0; i < count; ++i) {
            Sprite* s = &sprites[i];
            switch (i % 3) {
                case 0:
                    tweens.to(
                        s, [s] { return s->position; }, [s](Vec3 v) { s->position = v; },
                        Vec3{0, 0, 0}, 1e9);
                    break;
                case 1:
                    tweens.to(
                        s, [s] { return s->color; }, [s](Color c) { s->color = c; },
                        Color{1, 1, 1, 0}, 1e9);
                    break;
                default:
                    tweens.fromTo(s, 0, 1, 1e9, [s](float v) { s->fill = v; })
                        .setEase(Ease::OutBounce)
                        .onUpdate([s] { s->scale.x = s->fill; });
            }
        }
        frame();  // the creation frame
    }
    void frame() {
        clock.advance(1.0 / 60);
        tweens.step();
    }

    Clock clock;
    TweenManager tweens{clock, nullptr};
    std::vector<Sprite> sprites;
};

void reportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs_per_frame"] =
        double(gAllocations.load() - before) / double(state.iterations());
}

void BM_StepLiveTweens(benchmark::State& state) {
    LiveTweens live(int(state.range(0)));
    const uint64_t before = gAllocations.load();
    for (auto _ : state) live.frame();
    reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(live.sprites.data());
}
BENCHMARK(BM_StepLiveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The scan killTarget makes for an object with no tween.
void BM_KillTargetScan(benchmark::State& state) {
    LiveTweens live(int(state.range(0)));
    Sprite absent;
    for (auto _ : state) live.tweens.killTarget(&absent);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KillTargetScan)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame in which one object dies and a new tween replaces its own.
void BM_FrameWithOneDeath(benchmark::State& state) {
    LiveTweens live(int(state.range(0)));
    std::size_t next = 0;
    const uint64_t before = gAllocations.load();
    for (auto _ : state) {
        live.frame();
        Sprite* s = &live.sprites[next];
        next = (next + 1) % live.sprites.size();
        live.tweens.killTarget(s);
        live.tweens.to(
            s, [s] { return s->position; }, [s](Vec3 v) { s->position = v; }, Vec3{0, 0, 0}, 1e9);
    }
    reportAllocations(state, before);
    if (live.tweens.liveCount() != live.sprites.size()) state.SkipWithError("tween count drifted");
}
BENCHMARK(BM_FrameWithOneDeath)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
