// Trace: JSON lines writer.
#include "platform/base/Trace.h"

#include "platform/base/JsonText.h"

namespace qb {

// Builds one JSON object per event, stamped with the clock's time or 0 while no clock is set, and
// sends it to the file, the in-memory list or both.
void Trace::open(const std::string& path) {
    if (!path.empty()) file_.open(path, std::ios::out | std::ios::trunc);
}

void Trace::event(std::string_view type, nlohmann::json fields) {
    if (!active()) return;
    nlohmann::json line = nlohmann::json::object();
    line["t"] = gameTime_ ? gameTime_() : 0.0;
    line["event"] = type;
    // Copied after the stamps, so a field named "t" or "event" replaces the stamp.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    if (file_.is_open()) file_ << jsonText(line) << '\n' << std::flush;
    if (recording_) recorded_.push_back(std::move(line));
}

}  // namespace qb
