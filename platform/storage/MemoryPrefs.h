// MemoryPrefs: stored settings held in memory only; the tests' store and the copy SqlitePrefs reads
// from.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/storage/Prefs.h"

namespace qb {

class MemoryPrefs : public Prefs {
  public:
    int getInt(std::string_view key, int defaultValue) override;
    void setInt(std::string_view key, int value) override;
    bool hasKey(std::string_view key) override;
    std::vector<std::pair<std::string, int>> all() override;

  private:
    std::map<std::string, int, std::less<>> values_;  // transparent: look-ups take a string_view
};

}  // namespace qb
