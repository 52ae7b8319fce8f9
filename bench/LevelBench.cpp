// LevelBench: the game logic of level-1 frames (a drag, the win sequence), a main-scene reload, and
// a 200-object template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "AllocationCounter.h"
#include "platform/app/GameServices.h"
#include "platform/core/Camera.h"
#include "shell/GameManager.h"

namespace qb {
namespace {

// Times engine frames, a scene reload and a template build, and in the two frame benchmarks counts
// heap allocations too. The first three benchmarks each boot their own Level1, which turns world
// positions into queued pointer events and runs one frame for each. Setup stays before the timing
// loop or under PauseTiming, and allocation figures are differences of the gAllocations counter
// read around the measured frames.
constexpr double kDt = 1.0 / 60;
const Vec3 kHome{-2.6f, -8.9f, 0}, kTarget{3.7f, -2.6f, 0};

// The game booted into level 1, everything but drawing.
struct Level1 {
    // The log and trace are declared before the game because it is constructed with them; engine
    // comes last since it is bound through game.
    Log log;
    Trace trace;
    GameServices game{{}, {}, log, trace};
    Engine& engine = game.engine();

    Level1() {
        log.setQuiet(true);
        engine.loadScene(0);
        while (engine.sceneIndex() != 1) engine.frame(kDt);
        engine.frame(kDt);
    }
    // Each event gets a frame of its own, so a press, move and release are never handled together
    // in one frame.
    void pointer(InputEvent::Kind kind, Vec3 world) {
        engine.input().queue({kind, engine.mainCamera()->worldToScreenPoint(world)});
        engine.frame(kDt);
    }
    void solve() {
        pointer(InputEvent::Kind::Down, kHome);
        pointer(InputEvent::Kind::Move, kTarget);
        pointer(InputEvent::Kind::Up, kTarget);
    }
    void reload() {
        engine.loadScene(1);
        engine.frame(kDt);
        engine.frame(kDt);
    }
};

void BM_Level1DragFrame(benchmark::State& state) {
    Level1 level;
    level.pointer(InputEvent::Kind::Down, kHome);
    const Vec2 a = level.engine.mainCamera()->worldToScreenPoint({-2, -8, 0});
    const Vec2 b = level.engine.mainCamera()->worldToScreenPoint({-1, -7, 0});
    // The object settles at the first point, so the measured loop starts with b (frame 0 is even)
    // and every frame asks for a real move.
    for (int i = 0; i < 60; ++i) level.pointer(InputEvent::Kind::Move, {-2, -8, 0});  // settle
    uint64_t frames = 0;
    const uint64_t before = gAllocations.load();
    for (auto _ : state) {
        level.engine.input().queue({InputEvent::Kind::Move, frames % 2 ? a : b});
        level.engine.frame(kDt);
        ++frames;
    }
    state.counters["allocations/frame"] = double(gAllocations.load() - before) / double(frames);
}
BENCHMARK(BM_Level1DragFrame)->Unit(benchmark::kMicrosecond);

void BM_Level1WinSequenceFrame(benchmark::State& state) {
    Level1 level;
    level.solve();
    uint64_t frames = 0, allocations = 0;
    double elapsed = 0;
    for (auto _ : state) {
        // At 1/60 s a frame, 4.5 s is about 270 measured frames for each play of the sequence.
        if (elapsed > 4.5) {  // the sequence is over: play it again on a fresh screen
            state.PauseTiming();
            level.reload();
            level.solve();
            elapsed = 0;
            state.ResumeTiming();
        }
        // Counted around each frame, because PauseTiming stops the clock but not this counter; the
        // allocations of reload and solve stay out.
        const uint64_t before = gAllocations.load();
        level.engine.frame(kDt);
        allocations += gAllocations.load() - before;
        elapsed += kDt;
        ++frames;
    }
    state.counters["allocations/frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_Level1WinSequenceFrame)->Unit(benchmark::kMicrosecond);

void BM_MainSceneReloadWithLevel1(benchmark::State& state) {
    Level1 level;
    for (auto _ : state) level.reload();  // the load, then the first frame that builds the level
}
BENCHMARK(BM_MainSceneReloadWithLevel1)->Unit(benchmark::kMillisecond);

// A template of 200 objects (a tree of depth 4), each with a sprite renderer and a collider.
std::string writeTemplate() {
    const auto dir = std::filesystem::temp_directory_path() / "qimbrel-bench";
    std::filesystem::create_directories(dir / "templates");
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    // Starts at 1 because the root counts as one of the 200; the children are Node1 to Node199.
    int made = 1;
    std::function<void(nlohmann::json&, int)> grow = [&](nlohmann::json& node, int depth) {
        for (int i = 0; i < 5 && made < 200; ++i) {
            nlohmann::json child = {
                {"name", "Node" + std::to_string(made++)},
                {"position", {i * 0.5, depth * 0.5, 0}},
                {"components",
                 {{{"type", "SpriteRenderer"}, {"sprite", "art/level1/wall.svg"}},
                  {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}},
                {"children", nlohmann::json::array()}};
            // Children are grown before push_back, which copies the node. Depth runs 0 to 3, so
            // the first child of the root takes 1 + 5 + 25 + 125 = 156 objects and the second
            // takes the remaining 43.
            if (depth < 3) grow(child, depth + 1);
            node["children"].push_back(child);
        }
    };
    while (made < 200) grow(root, 0);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // folder is returned.
    std::ofstream(dir / "templates" / "two_hundred.json") << root.dump();
    return dir.string();
}

void BM_Template200Objects(benchmark::State& state) {
    Log log;
    Trace trace;
    GameSetup setup;
    setup.assetsRoot = writeTemplate();
    GameServices game{setup, {}, log, trace};
    Engine& engine = game.engine();
    GameObject& parent = engine.createObject("Parent");
    for (auto _ : state) {
        GameObject& built = engine.instantiate("templates/two_hundred.json", &parent.transform());
        // Removal and its frame run off the clock, leaving only instantiate timed.
        state.PauseTiming();
        engine.destroy(built);
        engine.frame(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Template200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
