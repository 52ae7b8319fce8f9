// UrlOpener: opens a web or store address with the system's handler.
#pragma once

#include <string>

namespace qb {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Returns false (after one log line) for an address that is refused or cannot be opened.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace qb
