// IdRecordFuzz: the id record of the second server, read as GetIds reads it.
#include "ads/GetIds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qb::json parsed = qb::json::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded()) return 0;
    std::string why;
    qb::TextRecord<GetIds::MyData>::fromFetched(parsed, why);
    return 0;
}
