// MemoryPrefs: an ordered map from key to value.
#include "platform/storage/MemoryPrefs.h"

namespace qb {

// Keeps integer settings in a sorted map; reading an absent key yields the caller's default
// without adding it.
int MemoryPrefs::getInt(std::string_view key, int defaultValue) {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void MemoryPrefs::setInt(std::string_view key, int value) {
    // Looked up first so that overwriting builds no std::string; only a new key needs one.
    auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), value);
    else
        found->second = value;
}

bool MemoryPrefs::hasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

std::vector<std::pair<std::string, int>> MemoryPrefs::all() {
    return {values_.begin(), values_.end()};
}

}  // namespace qb
