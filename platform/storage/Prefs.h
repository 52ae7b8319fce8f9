// Prefs: the game's stored settings, an integer per key, read afresh at every use and written at
// once.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

class Prefs {
  public:
    virtual ~Prefs() = default;

    virtual int getInt(std::string_view key, int defaultValue) = 0;
    // Stores the value at once; a later read (from any component) sees it.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    // Every stored setting, sorted by key (the state dump lists them all).
    virtual std::vector<std::pair<std::string, int>> all() = 0;
};

}  // namespace qb
