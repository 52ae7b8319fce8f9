// EraseBench: rubbing an erase surface the size of the screen (brush steps with their texture
// uploads) and reading its erased fraction, at three screen sizes up to 1080 x 1920.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/app/GameServices.h"
#include "platform/core/Camera.h"
#include "platform/render/EraseSurface.h"
#include "platform/render/SpriteRenderer.h"

namespace qb {
namespace {

// A full-screen surface on the offscreen device: the camera shows 19.2 units of height, the
// sprite is 10.8 x 19.2 units, so its texels are the screen's pixels.
class FullScreenSurface {
  public:
    explicit FullScreenSurface(int width)
        : game_(setup(width), {}, log_, trace_), engine_(game_.engine()) {
        log_.setQuiet(true);
        GameObject& cam = engine_.createObject("Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera_ = cam.addComponent<Camera>();
        camera_->orthographicSize = 9.6f;
        reset();
    }
    // A fresh, unrubbed surface.
    void reset() {
        if (object_) engine_.destroy(*object_);
        engine_.frame(1.0 / 60);
        object_ = &engine_.createObject("Surface");
        object_->addComponent<SpriteRenderer>()->sprite.path = "screen.svg";
        surface_ = object_->addComponent<EraseSurface>();
        surface_->camera = camera_;
        surface_->brushRadius = 0.6f;
        engine_.frame(1.0 / 60);  // built here, outside the measurement
    }
    EraseSurface& surface() { return *surface_; }
    // Brush steps of a stroke of this length in world units (one every half radius).
    static int steps(float length) { return static_cast<int>(std::ceil(length / 0.3f)) + 1; }

  private:
    static std::string folder() {
        const auto dir = std::filesystem::temp_directory_path() / "qimbrel-erase-bench";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "screen.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1920\" "
               "viewBox=\"0 0 1080 1920\"><rect width=\"1080\" height=\"1920\" "
               "fill=\"#B9784A\"/></svg>";
        return dir.string();
    }
    static GameSetup setup(int width) {
        GameSetup s;
        s.display = GameSetup::Display::Offscreen;
        s.screen = {width, width * 16 / 9};
        s.assetsRoot = folder();
        s.scenes = {};
        return s;
    }

    Log log_;
    Trace trace_;
    GameServices game_;
    Engine& engine_;
    Camera* camera_ = nullptr;
    GameObject* object_ = nullptr;
    EraseSurface* surface_ = nullptr;
};

// One stroke across the whole width per iteration, each on a fresh row, with its one upload.
// "step" is the cost of one brush step (a disc of 0.6 units, 60 texels at 1080 x 1920).
void BM_RubStrokeAcross(benchmark::State& state) {
    FullScreenSurface screen(static_cast<int>(state.range(0)));
    const int rows = 16;  // rows 1.2 units apart: each stroke meets only fresh texels
    int row = 0;
    for (auto _ : state) {
        if (row == rows) {
            state.PauseTiming();
            screen.reset();
            row = 0;
            state.ResumeTiming();
        }
        const float y = 9.0f - 1.2f * float(row++);
        screen.surface().rubStroke({-5.4f, y}, {5.4f, y});
    }
    state.counters["step"] =
        benchmark::Counter(double(state.iterations()) * FullScreenSurface::steps(10.8f),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RubStrokeAcross)->Arg(270)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

// What one frame of rubbing costs: the finger moved 0.4 units since the last frame, zigzagging
// over the whole surface, and that piece of stroke is painted and uploaded.
void BM_RubOneFrame(benchmark::State& state) {
    FullScreenSurface screen(static_cast<int>(state.range(0)));
    float x = -5.4f, y = 9.0f, dx = 0.4f;
    for (auto _ : state) {
        if (x + dx > 5.4f || x + dx < -5.4f) {
            dx = -dx;
            y -= 1.2f;
            if (y < -9.6f) {
                state.PauseTiming();
                screen.reset();
                y = 9.0f;
                state.ResumeTiming();
            }
        }
        screen.surface().rubStroke({x, y}, {x + dx, y});
        x += dx;
    }
}
BENCHMARK(BM_RubOneFrame)->Arg(270)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

// Reading the erased fraction half way through the rubbing: a division, whatever the size.
void BM_ErasedFraction(benchmark::State& state) {
    FullScreenSurface screen(static_cast<int>(state.range(0)));
    for (float y = 9.0f; y > 0; y -= 1.2f) screen.surface().rubStroke({-5.4f, y}, {5.4f, y});
    for (auto _ : state) benchmark::DoNotOptimize(screen.surface().erasedFraction());
}
BENCHMARK(BM_ErasedFraction)->Arg(270)->Arg(540)->Arg(1080);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
