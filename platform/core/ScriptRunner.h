// ScriptRunner: timed input for headless runs, read from a JSON script.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

class Engine;

// A script that cannot be run; the app refuses it with exit code 2.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// {"until": 30.0, "events": [{"t": 1.0, "type": "down", "world": [x, y]}, ...]}
// t is game time since start. Built-in types: down, move (with "world" or "screen"), up, back,
// dump (with "path"). Other layers add theirs (click, screenshot) with addType.
// An event falls due in the first frame whose game time reaches its t: input is queued before
// that frame runs, observations (dump, screenshot) are taken after it. A script nested deeper
// than kMaxJsonDepth (128) levels of arrays and objects is refused, and so is an `until` past
// kMaxUntil or a position that is not finite or lies past kMaxCoordinate.
class ScriptRunner {
  public:
    static constexpr double kMaxUntil = 86400;     // one day of game time
    static constexpr double kMaxCoordinate = 1e6;  // world units or pixels, either sign
    // Checks one event's own fields (throws ScriptError; a message that opens with '/' names a
    // field's path inside the event), then runs it when it falls due.
    using Check = std::function<void(const nlohmann::json& event)>;
    using Run = std::function<void(const nlohmann::json& event)>;

    enum class Phase { BeforeFrame, AfterFrame };

    explicit ScriptRunner(Engine& engine);
    ScriptRunner(const ScriptRunner&) = delete;  // the loaded events point into types_
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    void addType(const std::string& type, Phase phase, Check check, Run run);

    void load(const nlohmann::json& script);  // throws ScriptError
    void loadFile(const std::string& path);   // throws ScriptError

    // Runs the events of this phase due by game time `now`, which never goes back between
    // calls; a failing event throws ScriptError.
    void runDue(double now, Phase phase);
    double until() const { return until_; }
    bool finished(double gameTime, double realTime) const;
    // The events runDue has looked at so far: each event once, and the next one of its phase
    // once per call, so a replay costs in proportion to the script's length.
    std::size_t eventsExamined() const { return examined_; }

  private:
    struct Type {
        Phase phase;
        Check check;
        Run run;
    };
    struct Event {
        double t;
        const Type* type;  // a node of types_, which addType never moves
        nlohmann::json fields;
    };
    // The events of one phase in time order, and the first of them not yet run.
    struct Timeline {
        std::vector<Event> events;
        std::size_t next = 0;
    };
    void queuePointer(const nlohmann::json& event);

    Engine& engine_;
    std::map<std::string, Type> types_;
    std::array<Timeline, 2> timelines_;  // by Phase
    double until_ = 0;
    std::size_t examined_ = 0;
};

}  // namespace qb
