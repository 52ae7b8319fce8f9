// FrameBench: the game as a player runs it: every level played through its walkthrough in a row,
// every frame drawn offscreen, with the logic and drawing times, heap allocations, level changes
// and memory.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/app/GameServices.h"
#include "platform/core/ScriptRunner.h"
#include "platform/core/Transform.h"
#include "platform/render/FrameRenderer.h"
#include "platform/storage/Prefs.h"

// Every heap allocation of the process, counted where they all end up: malloc and its kin.
namespace {
std::atomic<uint64_t> gMallocs{0};
}
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    *out = memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void free(void* p) {
    __libc_free(p);
}
}

namespace qb {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The levels of the order list whose template and walkthrough both exist, in order; the run steps
// over the others (see the Next press below).
std::vector<int> playableLevels() {
    const std::filesystem::path source = QB_SOURCE_DIR;
    std::ifstream in(source / "assets/scenes/boot.json");
    const nlohmann::json boot = nlohmann::json::parse(in);
    std::vector<int> levels;
    for (const auto& object : boot["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.contains("LevelsPrefab"))
                for (size_t i = 0; i < component["LevelsPrefab"].size(); ++i) {
                    const int n = static_cast<int>(i) + 1;
                    const std::string file = component["LevelsPrefab"][i];
                    if (!std::filesystem::exists(source / "assets" / file) ||
                        !std::filesystem::exists(
                            source / "tests/levels" /
                            ("level" + std::to_string(n) + "_walkthrough.json"))) {
                        continue;
                    }
                    levels.push_back(n);
                }
    return levels;
}

// A walkthrough's input and clicks, shifted by `offset` seconds of game time; its dumps and
// screenshots are left out.
nlohmann::json walkthrough(int level, double offset) {
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/levels/level" + std::to_string(level) +
                     "_walkthrough.json");
    nlohmann::json script = nlohmann::json::parse(in);
    nlohmann::json events = nlohmann::json::array();
    for (auto e : script["events"]) {
        if (e["type"] == "dump" || e["type"] == "screenshot") continue;
        e["t"] = e["t"].get<double>() + offset;
        events.push_back(e);
    }
    script["events"] = events;
    script["until"] = script["until"].get<double>() + offset;
    return script;
}

GameObject* findNamed(Transform& at, const std::string& name) {
    if (at.gameObject().name() == name) return &at.gameObject();
    for (Transform* child : at.children())
        if (GameObject* found = findNamed(*child, name)) return found;
    return nullptr;
}

GameObject* levelRoot(Engine& engine, int level) {
    const std::string name = "Level" + std::to_string(level);
    for (GameObject* root : engine.roots())
        if (GameObject* found = findNamed(root->transform(), name)) return found;
    return nullptr;
}

struct Samples {
    std::vector<double> values;
    double at(double q) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
    }
    double max() const {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

struct LevelFigures {
    int level = 0;
    Samples logic, draw, whole, allocations;
    double nextToFirstFrame = -1;  // ms from the Next press to the next level's first drawn frame
    // ms from the start of the frame that leaves the level (after the interstitial's wait, from
    // level 4 on) to the end of the next level's first drawn frame: the level change itself
    double leftToFirstFrame = -1;
    double changeFrame = -1;  // ms of that first frame alone: the level built and drawn
    double rssMb = 0;         // resident memory once the level is left
};

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// Boots the game into the first level and plays every level through in a row.
// With a frames file, one line a frame: level, game time, logic ms, drawing ms, allocations.
void playAll(PixelSize screen, const std::vector<int>& levels, double dt,
             const std::string& framesFile) {
    std::ofstream frames;
    if (!framesFile.empty()) frames.open(framesFile);
    Log log;
    log.setQuiet(true);
    Trace trace;
    GameSetup setup;
    setup.display = GameSetup::Display::Offscreen;
    setup.screen = screen;
    GameServices services(setup, BuildSettings{}, log, trace);
    services.prefs().setInt("Current Levels", levels.front());
    Engine& engine = services.engine();
    engine.loadScene(0);

    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    Clock::time_point due = Clock::now();
    std::vector<LevelFigures> figures;
    double levelStart = 0;    // game time the level's screen was built, as a walkthrough counts
    double bootToLevel = -1;  // game time from boot to the first level screen
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelFigures f;
        f.level = levels[i];
        ScriptRunner script(engine);
        App::addMediaEvents(script, engine, services.frameRenderer(), services.device());
        const nlohmann::json events = walkthrough(levels[i], levelStart);
        script.load(events);
        double nextPress = events["until"];
        for (const auto& e : events["events"])
            if (e["type"] == "click" && e["object"] == "Canvas/WinsubPanel/BtnNext")
                nextPress = e["t"];
        const int next = i + 1 < levels.size() ? levels[i + 1] : -1;
        std::optional<Clock::time_point> pressed, left;
        while (!script.finished(engine.clock().time(), engine.clock().realTime())) {
            // Frames are drawn back to back, but pictures and sounds being prepared on threads
            // of their own get the rest of each frame's 1/60 s, as the window's pacing gives it.
            services.waitForPrepared(due);
            const Clock::time_point start = Clock::now();
            due = start + frameTime;
            const uint64_t mallocs = gMallocs.load();
            const double before = engine.clock().time();
            const bool pressing =
                !pressed && next > 0 && before + dt * engine.clock().timeScale() >= nextPress;
            // Next stores the level after the stored one: across a gap in the playable levels,
            // the stored level is moved up first, so that Next opens the next playable one.
            if (pressing && next != levels[i] + 1)
                services.prefs().setInt("Current Levels", next - 1);
            script.runDue(before + dt * engine.clock().timeScale(),
                          ScriptRunner::Phase::BeforeFrame);
            if (pressing) pressed = start;
            services.frame(dt);
            const double logic = msSince(start);
            const Clock::time_point drawStart = Clock::now();
            services.present();
            const double draw = msSince(drawStart);
            const uint64_t allocated = gMallocs.load() - mallocs;
            script.runDue(engine.clock().time(), ScriptRunner::Phase::AfterFrame);
            if (bootToLevel < 0 && levelRoot(engine, levels[i])) bootToLevel = before;
            if (bootToLevel < 0) continue;  // the splash is no level's
            if (pressed && !left && !levelRoot(engine, levels[i])) left = start;
            if (left && levelRoot(engine, next)) {
                f.nextToFirstFrame = msSince(*pressed);
                f.leftToFirstFrame = msSince(*left);
                f.changeFrame = logic + draw;
                f.rssMb = statusKb("VmRSS:") / 1024.0;
                levelStart = before - bootToLevel;
                break;
            }
            f.logic.values.push_back(logic);
            f.draw.values.push_back(draw);
            f.whole.values.push_back(logic + draw);
            f.allocations.values.push_back(static_cast<double>(allocated));
            if (frames.is_open())
                frames << f.level << ' ' << before << ' ' << logic << ' ' << draw << ' '
                       << allocated << '\n';
        }
        if (f.rssMb == 0) f.rssMb = statusKb("VmRSS:") / 1024.0;
        figures.push_back(std::move(f));
    }

    std::printf("%dx%d, frames of %.4f s\n", screen.width, screen.height, dt);
    std::printf("%-6s %7s | %-20s | %-20s | %-20s | %-16s | %-38s | %s\n", "level", "frames",
                "logic p50/p99/max ms", "draw p50/p99/max ms", "whole p50/p99/max ms",
                "allocs p50/p99/max", "Next / level left -> first frame (its own)", "RSS after");
    for (const LevelFigures& f : figures) {
        char next[48] = "-";
        if (f.nextToFirstFrame >= 0)
            std::snprintf(next, sizeof next, "%.1f / %.1f ms (%.1f ms)", f.nextToFirstFrame,
                          f.leftToFirstFrame, f.changeFrame);
        std::printf(
            "%-6d %7zu | %6.2f %6.2f %6.2f | %6.2f %6.2f %6.2f | %6.2f %6.2f %6.2f | %4.0f %5.0f "
            "%5.0f | %-38s | %.1f MB\n",
            f.level, f.whole.values.size(), f.logic.at(0.5), f.logic.at(0.99), f.logic.max(),
            f.draw.at(0.5), f.draw.at(0.99), f.draw.max(), f.whole.at(0.5), f.whole.at(0.99),
            f.whole.max(), f.allocations.at(0.5), f.allocations.at(0.99), f.allocations.max(), next,
            f.rssMb);
    }
    std::printf("RSS after every level: %.1f MB (peak %.1f MB)\n\n", statusKb("VmRSS:") / 1024.0,
                statusKb("VmHWM:") / 1024.0);
    std::fflush(stdout);
}

PixelSize parseSize(const std::string& text) {
    PixelSize size;
    if (std::sscanf(text.c_str(), "%dx%d", &size.width, &size.height) != 2 || size.width < 16 ||
        size.height < 16)
        throw std::runtime_error("not a size: " + text);
    return size;
}

}  // namespace
}  // namespace qb

// FrameBench [--screen WxH]... [--level N]... [--dt S] [--frames FILE]: without --screen,
// 1080x1920 then 540x960; without --level, every playable level. Each size runs in a process of
// its own, so its memory figures are its own.
int main(int argc, char** argv) {
    std::vector<qb::PixelSize> sizes;
    double dt = qb::kDt;
    std::string framesFile;
    std::vector<int> chosen;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--screen" && i + 1 < argc)
                sizes.push_back(qb::parseSize(argv[++i]));
            else if (arg == "--frames" && i + 1 < argc)
                framesFile = argv[++i];
            else if (arg == "--dt" && i + 1 < argc)
                dt = std::stod(argv[++i]);
            else if (arg == "--level" && i + 1 < argc)
                chosen.push_back(std::stoi(argv[++i]));
            else
                throw std::runtime_error("unknown argument " + arg);
        }
    } catch (const std::exception& e) {
        std::cerr << "FrameBench: " << e.what()
                  << "\nFrameBench [--screen WxH]... [--level N]... [--dt S] [--frames FILE]\n";
        return 2;
    }
    if (sizes.empty()) sizes = {{1080, 1920}, {540, 960}};
    std::vector<int> levels = qb::playableLevels();
    if (!chosen.empty())
        std::erase_if(levels, [&](int n) {
            return std::find(chosen.begin(), chosen.end(), n) == chosen.end();
        });
    if (levels.empty()) {
        std::cerr << "FrameBench: no level to play (each needs a template and a walkthrough)\n";
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int status = 0;
    for (const qb::PixelSize& size : sizes) {
        const pid_t child = fork();
        if (child == 0) {
            qb::playAll(
                size, levels, dt,
                framesFile.empty() ? framesFile : framesFile + "." + std::to_string(size.width));
            std::_Exit(0);
        }
        int result = 0;
        waitpid(child, &result, 0);
        if (!WIFEXITED(result) || WEXITSTATUS(result) != 0) status = 1;
    }
    return status;
}
