// ShareSheet: hands a text to Android's share sheet: an ACTION_SEND intent in a chooser, through
// the Java bridge.
#pragma once

#include <string>

#include "platform/core/Engine.h"

class ShareSheet {
  public:
    static constexpr const char* kChooserTitle = "Share Via";

    // Builds the intent, wraps it in a chooser and starts it on the current activity. A Java
    // call that fails ends the share there, with one log line.
    static void open(qb::Engine& engine, const std::string& subject, const std::string& text);
};
