// JsonText: the depth walk, the forgiving writer and the strict readers.
#include "platform/base/JsonText.h"

#include <vector>

#include "platform/base/FileBytes.h"

namespace qb {

namespace {

// A JSON pointer token: '~' and '/' in a key are written "~0" and "~1".
std::string pointerToken(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::optional<std::string> firstTooDeep(const nlohmann::json& j, std::size_t maxDepth) {
    if (!j.is_structured()) return std::nullopt;
    // The open arrays and objects from the document down, each at the member being walked; the
    // pointer is only spelt out when the walk fails, so a wide document costs no strings.
    struct Level {
        const nlohmann::json* container;
        nlohmann::json::const_iterator at;
    };
    std::vector<Level> levels{{&j, j.cbegin()}};
    auto pointer = [&] {
        std::string out;
        for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
            const Level& l = levels[i];
            out += "/" + (l.container->is_array() ? std::to_string(l.at - l.container->cbegin())
                                                  : pointerToken(l.at.key()));
        }
        return out;
    };
    if (levels.size() > maxDepth) return pointer();
    while (!levels.empty()) {
        Level& top = levels.back();
        if (top.at == top.container->cend()) {
            levels.pop_back();
            if (!levels.empty()) ++levels.back().at;
            continue;
        }
        const nlohmann::json& member = *top.at;
        if (!member.is_structured()) {
            ++top.at;
            continue;
        }
        levels.push_back({&member, member.cbegin()});
        if (levels.size() > maxDepth) return pointer();
    }
    return std::nullopt;
}

std::string jsonText(const nlohmann::json& j, int indent) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json parseDocument(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& why) {
    std::string text;
    switch (readFileBytes(path, kMaxInputFileBytes, text)) {
        case FileRead::Ok:
            break;
        case FileRead::Missing:
            why = "cannot open the file";
            return std::nullopt;
        case FileRead::TooLarge:
            why = "larger than " + std::to_string(kMaxInputFileBytes) + " bytes";
            return std::nullopt;
    }
    nlohmann::json j = parseDocument(text);
    if (j.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    return j;
}

}  // namespace qb
