// InputRecorder: the input a session applies, frame by frame, kept as a script that replays it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/PointerInput.h"

namespace qb {

// Each event is written with the game time of the frame that applied it, and the script runner
// queues an event before the first frame whose game time reaches its t: so a replay with the same
// frame step, screen size and stored settings applies every event in the frame it was applied in
// and ends in the same state. The script's last event dumps that state to dumpPath.
class InputRecorder {
  public:
    void record(double gameTime, const std::vector<InputEvent>& applied);
    std::size_t size() const { return events_.size(); }
    nlohmann::json script(double until, const std::string& dumpPath) const;

  private:
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace qb
