// SkeletonFuzz: skeleton files, each animation then sampled across its keys.
#include "FuzzSupport.h"
#include "platform/anim/Skeleton.h"

// Input that is not JSON ends the run early; a parsed skeleton has its animations sampled, and
// only AnimationJson::Error counts as a refusal, so other exceptions reach the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qb::json j = qb::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        const qb::Skeleton skeleton = qb::Skeleton::parse(j);
        for (const auto& [name, clip] : skeleton.animations) qb::fuzz::sampleEveryTrack(clip);
    } catch (const qb::AnimationJson::Error&) {
    }
    return 0;
}
