// TextTableFuzz: the texts table; what it accepts must be UTF-8 throughout, since the game writes
// it into strict JSON (dumps, traces) and hands it to the text renderer.
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/core/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::TextTable table;
    try {
        table = qb::TextTable::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                     "fuzz.tsv");
    } catch (const std::runtime_error&) {
        return 0;
    }
    // dump() throws on bytes that are not UTF-8; nothing catches it here.
    qb::json all = table.columns();
    for (const std::string& key : table.keys()) all.push_back({key, *table.row(key)});
    all.dump();
    return 0;
}
