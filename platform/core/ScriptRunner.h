// ScriptRunner: timed input for headless runs, read from a JSON script.
#pragma once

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
// that frame runs, observations (dump, screenshot) are taken after it.
class ScriptRunner {
  public:
    // Checks one event's own fields (throws ScriptError), then runs it when it falls due.
    using Check = std::function<void(const nlohmann::json& event)>;
    using Run = std::function<void(const nlohmann::json& event)>;

    enum class Phase { BeforeFrame, AfterFrame };

    explicit ScriptRunner(Engine& engine);
    void addType(const std::string& type, Phase phase, Check check, Run run);

    void load(const nlohmann::json& script);  // throws ScriptError
    void loadFile(const std::string& path);   // throws ScriptError

    // Runs the events of this phase due by game time `now`; a failing event throws ScriptError.
    void runDue(double now, Phase phase);
    double until() const { return until_; }
    bool finished(double gameTime, double realTime) const;

  private:
    struct Type {
        Phase phase;
        Check check;
        Run run;
    };
    void queuePointer(const nlohmann::json& event);

    Engine& engine_;
    std::map<std::string, Type> types_;
    std::vector<nlohmann::json> events_;
    std::vector<bool> done_;
    double until_ = 0;
};

}  // namespace qb
