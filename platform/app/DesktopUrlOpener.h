// DesktopUrlOpener: opens web and store addresses with xdg-open; anything else is refused.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/core/UrlOpener.h"

namespace qb {

class Clipboard;
class Log;
class Notice;
class Trace;

// Only http, https and market addresses are opened (a configured link comes from a server and
// must not run anything). xdg-open is started without a shell, the address as one argument. A
// desktop without xdg-open gets the address on the clipboard and in a notice instead, so the
// player can still follow it.
class DesktopUrlOpener : public UrlOpener {
  public:
    DesktopUrlOpener(Log& log, Trace& trace, bool launch = true, Clipboard* clipboard = nullptr,
                     Notice* notice = nullptr)
        : log_(log), trace_(trace), launch_(launch), clipboard_(clipboard), notice_(notice) {}

    bool open(const std::string& url) override;
    static bool allowed(const std::string& url);

  private:
    Log& log_;
    Trace& trace_;
    bool launch_;  // false: record only (headless runs and tests)
    Clipboard* clipboard_;
    Notice* notice_;
    std::vector<pid_t> children_;  // xdg-open processes not yet reaped
};

}  // namespace qb
