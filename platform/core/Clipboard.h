// Clipboard: the system clipboard, written as text.
#pragma once

#include <string>

namespace qb {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Returns false (after one log line) when the system refuses the text.
    virtual bool setText(const std::string& text) = 0;
};

}  // namespace qb
