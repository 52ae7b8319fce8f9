// Log: writes each line to every sink, with secrets masked.
#include "platform/base/Log.h"

#include <iostream>

#include "platform/base/Trace.h"

namespace qb {

// Every line goes through one private step that copies it, masks the registered secrets and hands
// the same masked text to each sink. A secret must be registered before the first line that could
// hold it, because lines already written are not masked again.
void Log::openFile(const std::string& path) {
    if (!path.empty()) file_.open(path, std::ios::out | std::ios::app);
}

void Log::addSecret(std::string secret) {
    if (!secret.empty()) secrets_.push_back(std::move(secret));
}

void Log::write(std::string_view line) {
    emit(line, true);
}

void Log::detail(std::string_view line) {
    emit(line, false);
}

void Log::emit(std::string_view raw, bool terminal) {
    std::string line(raw);
    for (const auto& secret : secrets_) {
        for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at))
            line.replace(at, secret.size(), "***");
    }
    // Only stderr is held back here; contains() still finds quiet and detail lines.
    if (terminal && !quiet_) std::cerr << line << '\n';
    // Flushed per line, so the file is current if the game dies.
    if (file_.is_open()) file_ << line << '\n' << std::flush;
    if (trace_) trace_->event("log", {{"line", line}});
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace qb
