// AdProfileFuzz: the stand-in ad networks' profile, and a stand-in playing what it accepts: every
// network and kind loaded and shown over a few frames.
#include "FuzzSupport.h"
#include "platform/ads/AdProfile.h"
#include "platform/ads/SdkEventQueue.h"
#include "platform/ads/StandInAds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::AdProfile profile;
    try {
        profile = qb::AdProfile::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "profile.json");
    } catch (const std::runtime_error&) {
        return 0;
    }
    qb::SdkEventQueue queue;
    qb::StandInAds ads(std::move(profile), queue, qb::StandInAds::Viewer::Timed, nullptr);
    const auto alive = std::make_shared<int>(0);
    for (const auto network : qb::kStandInNetworks)
        for (size_t k = 0; k < qb::kAdKindNames.size(); ++k) {
            const auto kind = static_cast<qb::AdKind>(k);
            ads.request(std::string(network), kind, alive, [](const auto&) {});
            ads.show(std::string(network), kind, alive, {});
        }
    // Frames far apart, so every latency and view time of the profile's range falls due.
    for (double now : {0.0, 0.5, 10.0, 4000.0, 8000.0}) {
        ads.frameBoundary(now);
        queue.deliver();
    }
    return 0;
}
