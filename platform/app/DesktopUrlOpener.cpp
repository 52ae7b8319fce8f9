// DesktopUrlOpener: scheme check, trace, and xdg-open through posix_spawnp.
#include "platform/app/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/core/Clipboard.h"
#include "platform/render/Notice.h"

// Filters an address by scheme and characters, records it in the trace, then hands it to a child
// process it does not wait for. A refused address leaves a log line but no trace event, while a
// failed start falls back to the clipboard. Started processes are remembered by pid and reaped on
// later calls.
extern char** environ;

namespace qb {

bool DesktopUrlOpener::allowed(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool known = scheme == "http" || scheme == "https" || scheme == "market";
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    // For "http:" colon is 4 and the size is 5, so 5 > 5 fails: a scheme with nothing after it is
    // refused.
    return known && clean && url.size() > colon + 1;
}

bool DesktopUrlOpener::open(const std::string& url) {
    if (!allowed(url)) {
        log_.write("Refused to open a link that is not http, https or market: " + url);
        return false;
    }
    trace_.event("url_open", {{"url", url}});
    if (!launch_) return true;
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) !=
        0) {
        log_.write("Cannot open a link: xdg-open is not available");
        if (clipboard_ && clipboard_->setText(url) && notice_) notice_->showCopied(url);
        return false;
    }
    // xdg-open exits quickly; earlier ones are reaped here so no zombies pile up.
    children_.push_back(pid);
    // waitpid gives 0 while a child still runs, which keeps it; its pid after exit, or -1 on an
    // error, drops it.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    return true;
}

}  // namespace qb
