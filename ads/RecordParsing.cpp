// RecordParsing: the checks on the records fetched from the servers, apart from their loaders so
// that they build on their own (the fuzz targets link only these).
#include <charconv>
#include <nlohmann/json.hpp>

#include "ads/DataInter.h"
#include "ads/GetData.h"
#include "ads/customads/NativeCustomList.h"
#include "platform/base/JsonText.h"

// Turns fetched text into checked records, with an empty optional for a refusal and the reason in
// why. The bodies go through qb::parseDocument, then TextRecord::fromFetched checks each object;
// GetData adds the number test, while the two list loaders share one template. A refusal is total,
// so callers never receive a partly read record or list.
std::optional<int> GetData::parseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus or space, and reports a value too large for
    // int as an error instead of wrapping.
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The end test refuses trailing characters: "12a" reads 12 but stops at the a, so at is not
    // end.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<MyData> GetData::parseRecord(const std::string& text, std::string& why) {
    const nlohmann::json parsed = qb::parseDocument(text);
    if (parsed.is_discarded()) {
        why = "the body is not valid JSON";
        return std::nullopt;
    }
    std::optional<MyData> record = qb::TextRecord<MyData>::fromFetched(parsed, why);
    // An empty adscounter is refused here too, since parseDecimal gives nothing for empty text.
    if (record && !parseDecimal(record->adscounter)) {
        why = "adscounter is not a whole decimal number";
        return std::nullopt;
    }
    return record;
}

namespace {

// A fetched body that is an object whose `key`, when present, is a list of text records.
template <class Item>
std::optional<std::vector<Item>> parseList(const std::string& text, const char* key,
                                           std::string& why) {
    const nlohmann::json parsed = qb::parseDocument(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        why = parsed.is_discarded() ? "the body is not valid JSON" : "expected a JSON object";
        return std::nullopt;
    }
    std::vector<Item> items;
    const auto list = parsed.find(key);
    // A missing key is a valid empty list, not a failure; a key that holds null is present and is
    // refused by the next check.
    if (list == parsed.end()) return items;
    if (!list->is_array()) {
        why = std::string(key) + " is not a list";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : *list) {
        std::optional<Item> item = qb::TextRecord<Item>::fromFetched(entry, why);
        // One bad entry drops the whole list, also the items already read; why keeps the reason
        // from that entry.
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace

std::optional<DataInter::Root> DataInter::parseRoot(const std::string& text, std::string& why) {
    std::optional<std::vector<Inter>> list = parseList<Inter>(text, "inter", why);
    if (!list) return std::nullopt;
    return Root{std::move(*list)};
}

std::optional<std::vector<NativeCustomItem>> NativeCustomList::parseList(const std::string& text,
                                                                         const char* key,
                                                                         std::string& why) {
    // The leading :: reaches the template above; inside this member the plain name would find the
    // member itself.
    return ::parseList<NativeCustomItem>(text, key, why);
}
