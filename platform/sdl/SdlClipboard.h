// SdlClipboard: the desktop clipboard through SDL, every write recorded in the trace.
#pragma once

#include "platform/core/Clipboard.h"

namespace qb {

class Log;
class Trace;

class SdlClipboard : public Clipboard {
  public:
    // Without a window (headless runs, tests) the text is only recorded: SDL's clipboard needs
    // the video system of a windowed run.
    SdlClipboard(Log& log, Trace& trace, bool useSystem)
        : log_(log), trace_(trace), useSystem_(useSystem) {}

    bool setText(const std::string& text) override;

  private:
    Log& log_;
    Trace& trace_;
    bool useSystem_;
};

}  // namespace qb
