// ClipFuzz: clip files, then sampled across their keys.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qb::json j = qb::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        qb::fuzz::sampleEveryTrack(qb::AnimationClip::parse(j, ""));
    } catch (const qb::AnimationJson::Error&) {
    }
    return 0;
}
