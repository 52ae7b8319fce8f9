// InputRecorder: input events as script events.
#include "platform/core/InputRecorder.h"

namespace qb {

// Turns the events applied in a frame into JSON entries stamped with that frame's game time and
// gathers them in events_. The script is built from a copy of that list, so recording can go on
// after one has been taken.
void InputRecorder::record(double gameTime, const std::vector<InputEvent>& applied) {
    for (const InputEvent& e : applied) {
        nlohmann::json event = {{"t", gameTime}};
        switch (e.kind) {
            case InputEvent::Kind::Down:
                event["type"] = "down";
                event["screen"] = {e.screen.x, e.screen.y};
                break;
            case InputEvent::Kind::Move:
                event["type"] = "move";
                event["screen"] = {e.screen.x, e.screen.y};
                break;
            case InputEvent::Kind::Up:
                event["type"] = "up";
                break;
            case InputEvent::Kind::Back:
                event["type"] = "back";
                break;
            case InputEvent::Kind::TouchCount:
                continue;  // the window reports fingers as presses, moves and releases
        }
        events_.push_back(std::move(event));
    }
}

nlohmann::json InputRecorder::script(double until, const std::string& dumpPath) const {
    nlohmann::json events = events_;
    // The dump goes on the copy, after the recorded entries, so events_ itself holds no dump and a
    // later call with a larger until starts from input alone.
    events.push_back({{"t", until}, {"type", "dump"}, {"path", dumpPath}});
    return {{"until", until}, {"events", std::move(events)}};
}

}  // namespace qb
