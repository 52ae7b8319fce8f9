// ScriptRunner: validates a script up front and feeds its events into the engine on time.
#include "platform/core/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/base/JsonText.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/StateDump.h"

namespace qb {

namespace {

// Turns a JSON script into two time-sorted lists of events, one run before a frame and one after
// it. The constructor registers the built-in types, load checks a whole script against the
// registered types, and runDue then works through one list up to the current game time. A type has
// to be added before a script that uses it is loaded, because load refuses a type it does not
// find. Pointer events and back go into the engine's input queue, while a dump writes its file as
// it runs.
void requirePosition(const nlohmann::json& e) {
    const bool world = e.contains("world"), screen = e.contains("screen");
    // Equal flags mean that both keys are there or neither is, so one comparison refuses both
    // cases.
    if (world == screen) throw ScriptError("needs exactly one of \"world\" or \"screen\"");
    const char* key = world ? "world" : "screen";
    const auto& p = e[key];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        throw ScriptError("position must be [x, y] numbers");
    for (size_t i = 0; i < 2; ++i) {
        const double v = p[i].get<double>();
        // A NaN compares false with the limit, so isfinite has to catch it. Exactly 1e6 or -1e6
        // still passes.
        if (!std::isfinite(v) || std::abs(v) > ScriptRunner::kMaxCoordinate)
            throw ScriptError("/" + std::string(key) + "/" + std::to_string(i) + ": " +
                              jsonText(p[i]) + " is not a finite coordinate within +-" +
                              std::to_string(static_cast<long>(ScriptRunner::kMaxCoordinate)));
    }
}

void requirePath(const nlohmann::json& e) {
    // The order of the tests matters: e is const, so operator[] needs a key that exists, and get
    // would throw a json error instead of a ScriptError on a value that is not a string.
    if (!e.contains("path") || !e["path"].is_string() || e["path"].get<std::string>().empty())
        throw ScriptError("needs a string \"path\"");
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) {
    // One handler serves down, move and up; queuePointer tells them apart by the event's own
    // "type" field.
    auto pointer = [this](const nlohmann::json& e) { queuePointer(e); };
    addType("down", Phase::BeforeFrame, requirePosition, pointer);
    addType("move", Phase::BeforeFrame, requirePosition, pointer);
    auto noFields = [](const nlohmann::json&) {};
    addType("up", Phase::BeforeFrame, noFields, pointer);
    addType("back", Phase::BeforeFrame, noFields,
            [this](const nlohmann::json&) { engine_.input().queue({InputEvent::Kind::Back}); });
    // The file is opened when the event runs, so a path that cannot be written stops the run at
    // that moment and not at load.
    addType("dump", Phase::AfterFrame, requirePath, [this](const nlohmann::json& e) {
        const std::string path = e["path"];
        std::ofstream out(path);
        if (!out) throw ScriptError("cannot write dump " + path);
        out << jsonText(StateDump::capture(engine_), 2) << '\n';
    });
}

void ScriptRunner::addType(const std::string& type, Phase phase, Check check, Run run) {
    // Adding a name again replaces its entry in place. Events already loaded point at that entry
    // and would use the new functions, but they stay in the list of the phase they were loaded
    // with.
    types_[type] = {phase, std::move(check), std::move(run)};
}

void ScriptRunner::loadFile(const std::string& path) {
    std::string why;
    const std::optional<nlohmann::json> script = readJsonFile(path, why);
    if (!script) throw ScriptError(path + ": " + why);
    try {
        load(*script);
    } catch (const ScriptError& e) {
        throw ScriptError(path + ": " + e.what());
    }
}

void ScriptRunner::load(const nlohmann::json& script) {
    // Events are copied and checked by recursive code: a value nested past the limit stops here.
    if (const auto deep = firstTooDeep(script))
        throw ScriptError((deep->empty() ? "/" : *deep) + ": nested deeper than " +
                          std::to_string(kMaxJsonDepth) + " levels");
    if (!script.is_object()) throw ScriptError("a script is a JSON object");
    // The range is tested as a negated "inside" condition, so a NaN, which fails both comparisons,
    // is refused as well.
    if (!script.contains("until") || !script["until"].is_number() ||
        !(script["until"].get<double>() >= 0 && script["until"].get<double>() <= kMaxUntil))
        throw ScriptError("needs a number \"until\" from 0 to " +
                          std::to_string(static_cast<long>(kMaxUntil)) + " (seconds of game time)");
    if (!script.contains("events") || !script["events"].is_array())
        throw ScriptError("needs a list \"events\"");
    // Filled aside and moved into the member at the end, so a script refused at a late event
    // leaves the previously loaded one in place. The fresh lists also start with next at 0.
    std::array<Timeline, 2> timelines;
    for (size_t i = 0; i < script["events"].size(); ++i) {
        const auto& e = script["events"][i];
        const std::string where = "event " + std::to_string(i) + ": ";
        if (!e.is_object()) throw ScriptError(where + "not an object");
        if (!e.contains("t") || !e["t"].is_number() || !(e["t"].get<double>() >= 0) ||
            !std::isfinite(e["t"].get<double>()))
            throw ScriptError(where + "needs a number \"t\" >= 0");
        if (!e.contains("type") || !e["type"].is_string())
            throw ScriptError(where + "needs a string \"type\"");
        auto type = types_.find(e["type"].get<std::string>());
        if (type == types_.end())
            throw ScriptError(where + "unknown type \"" + e["type"].get<std::string>() + "\"");
        try {
            type->second.check(e);
        } catch (const ScriptError& err) {
            // A check that names a field gives its path inside the event.
            const std::string reason = err.what();
            // For event 3, a reason "/world/0: ..." becomes "/events/3/world/0: ...", while a
            // plain reason becomes "event 3: ...".
            throw ScriptError(reason.starts_with('/') ? "/events/" + std::to_string(i) + reason
                                                      : where + reason);
        }
        // The phase doubles as the index: BeforeFrame is 0 and AfterFrame is 1. The event's JSON
        // is copied, so the script need not outlive this call.
        timelines[static_cast<size_t>(type->second.phase)].events.push_back(
            {e["t"].get<double>(), &type->second, e});
    }
    // The sort is stable, so events with the same t run in the order the script lists them, such
    // as a down and an up both at 1.0.
    for (Timeline& timeline : timelines)
        std::stable_sort(timeline.events.begin(), timeline.events.end(),
                         [](const Event& a, const Event& b) { return a.t < b.t; });
    timelines_ = std::move(timelines);
    until_ = script["until"].get<double>();
}

void ScriptRunner::runDue(double now, Phase phase) {
    // Absorbs rounding in summed frame times: an event at 1.0 already runs when now is 0.9999995,
    // instead of slipping to the next frame.
    constexpr double kEpsilon = 1e-6;
    Timeline& timeline = timelines_[static_cast<size_t>(phase)];
    while (timeline.next < timeline.events.size()) {
        ++examined_;
        const Event& e = timeline.events[timeline.next];
        if (e.t > now + kEpsilon) return;
        ++timeline.next;  // before it runs: an event that fails is not run again
        try {
            e.type->run(e.fields);
        } catch (const ScriptError& err) {
            throw ScriptError("event at t=" + std::to_string(e.t) + " (" +
                              e.fields["type"].get<std::string>() + "): " + err.what());
        }
    }
}

// With until at 30 the run ends at game time 30 or once realTime reaches 90, whichever comes
// first. Before a load until_ is 0, so a run at game time 0 already counts as finished.
bool ScriptRunner::finished(double gameTime, double realTime) const {
    // Real time also ends the run, so a script cannot hang while game time stands still.
    return gameTime >= until_ - 1e-9 || realTime >= until_ + 60.0;
}

void ScriptRunner::queuePointer(const nlohmann::json& e) {
    const std::string type = e["type"];
    InputEvent event;
    event.kind = type == "down" ? InputEvent::Kind::Down
                 : type == "up" ? InputEvent::Kind::Up
                                : InputEvent::Kind::Move;
    // An up event need not carry a position, so it starts from the one the input reports now; a
    // screen or world field below replaces it.
    event.screen = engine_.input().position();
    if (e.contains("screen")) {
        event.screen = {e["screen"][0].get<float>(), e["screen"][1].get<float>()};
    } else if (e.contains("world")) {
        // The conversion happens when the event runs, so a world point is placed with the camera
        // as it is at that moment. Without a camera the error passes through runDue, which adds
        // the event's time and type.
        Camera* cam = engine_.mainCamera();
        if (!cam) throw ScriptError("no camera to place a world position");
        event.screen =
            cam->worldToScreenPoint({e["world"][0].get<float>(), e["world"][1].get<float>(), 0});
    }
    engine_.input().queue(event);
}

}  // namespace qb
