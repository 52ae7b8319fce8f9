// Trace: one JSON line per engine event (scene loads, sequences, tweens, sounds...), stamped with
// game time.
#pragma once

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Trace {
  public:
    // Opens the trace file; an empty path keeps the trace in memory only (tests read it).
    void open(const std::string& path);
    void setClock(std::function<double()> gameTime) { gameTime_ = std::move(gameTime); }
    void setRecording(bool on) { recording_ = on; }

    // Writes {"t": <game time>, "event": type, ...fields}. Cheap when nothing listens.
    void event(std::string_view type, nlohmann::json fields = nlohmann::json::object());
    bool active() const { return file_.is_open() || recording_; }

    const std::vector<nlohmann::json>& recorded() const { return recorded_; }
    void clearRecorded() { recorded_.clear(); }

  private:
    std::ofstream file_;
    bool recording_ = false;
    std::vector<nlohmann::json> recorded_;
    std::function<double()> gameTime_;
};

}  // namespace qb
