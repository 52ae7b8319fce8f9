// JsonText: JSON written as text whatever bytes its strings hold, and the nesting bound of the JSON
// files the game reads.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qb {

// The deepest nesting of arrays and objects a scene, template or script file may have. Their
// readers walk values recursively, so a deeper file is refused before anything walks it.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The JSON pointer ("/objects/0/children") of the first array or object nested deeper than
// maxDepth levels, the document's own value being level 1; nothing when j stays within them.
// Walks without recursion, so any depth is safe to check.
std::optional<std::string> firstTooDeep(const nlohmann::json& j,
                                        std::size_t maxDepth = kMaxJsonDepth);

// j as JSON text (indented by `indent` spaces, or on one line); string bytes that are not UTF-8
// become U+FFFD instead of failing, since names and log lines can hold any bytes.
std::string jsonText(const nlohmann::json& j, int indent = -1);

}  // namespace qb
