// JsonText: JSON written as text whatever bytes its strings hold, JSON read strictly, and the
// bounds of the JSON files the game reads.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The deepest nesting of arrays and objects a scene, template or script file may have. Their
// readers walk values recursively, so a deeper file is refused before anything walks it.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The JSON pointer ("/objects/0/children") of the first array or object nested deeper than
// maxDepth levels, the document's own value being level 1; nothing when j stays within them.
// Walks without recursion, so any depth is safe to check.
std::optional<std::string> firstTooDeep(const nlohmann::json& j,
                                        std::size_t maxDepth = kMaxJsonDepth);

// text as one JSON document, whitespace aside; discarded when anything else follows it. (The
// parser alone stops at a NUL byte and takes what came before it for the whole text.)
nlohmann::json parseDocument(std::string_view text);

// A JSON file read whole, of at most kMaxInputFileBytes, as one document; nothing when it cannot
// be, with the reason in `why`: "cannot open the file", "larger than ... bytes" or "not valid
// JSON".
std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& why);

// j as JSON text (indented by `indent` spaces, or on one line); string bytes that are not UTF-8
// become U+FFFD instead of failing, since names and log lines can hold any bytes.
std::string jsonText(const nlohmann::json& j, int indent = -1);

}  // namespace qb
