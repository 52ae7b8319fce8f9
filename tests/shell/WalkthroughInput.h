// WalkthroughInput: the pointer input of a level's walkthrough
// (tests/levels/levelN_walkthrough.json), replayed in a running game from any moment through the
// script runner.
#pragma once

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/ScriptRunner.h"

class WalkthroughInput {
  public:
    // The walkthrough of a level template; nothing when the template has none.
    static std::optional<WalkthroughInput> forTemplate(int templateNumber) {
        std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/levels/level" +
                         std::to_string(templateNumber) + "_walkthrough.json");
        if (!in) return std::nullopt;
        const nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
        if (!script.is_object() || !script["events"].is_array()) return std::nullopt;
        WalkthroughInput input;
        for (const auto& e : script["events"])
            if (e["type"] == "down" || e["type"] == "move" || e["type"] == "up")
                input.events_.push_back(e);
        if (input.events_.empty()) return std::nullopt;
        return input;
    }

    // Plays the presses, drags and releases from now on, each frame stepping the game by dt:
    // spaced as the walkthrough spaces them, or one a frame (`hurried`) when a test needs the
    // level solved within a few frames.
    void play(qb::Engine& engine, double dt, const std::function<void()>& frame,
              bool hurried = false) const {
        const double start = engine.clock().time() + dt;
        const double first = events_.front()["t"].get<double>();
        nlohmann::json script{{"events", nlohmann::json::array()}};
        for (size_t i = 0; i < events_.size(); ++i) {
            nlohmann::json e = events_[i];
            e["t"] = start + (hurried ? static_cast<double>(i) * dt : e["t"].get<double>() - first);
            script["events"].push_back(e);
        }
        script["until"] = script["events"].back()["t"];
        qb::ScriptRunner runner(engine);
        runner.load(script);
        while (!runner.finished(engine.clock().time(), engine.clock().realTime())) {
            runner.runDue(engine.clock().time() + dt, qb::ScriptRunner::Phase::BeforeFrame);
            frame();
        }
    }

    // The world points its presses and drags go through, in order.
    std::vector<qb::Vec3> worldPoints() const {
        std::vector<qb::Vec3> points;
        for (const auto& e : events_)
            if (e.contains("world"))
                points.push_back({e["world"][0].get<float>(), e["world"][1].get<float>(), 0});
        return points;
    }

  private:
    std::vector<nlohmann::json> events_;
};
