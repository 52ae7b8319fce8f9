// AdProfile: how the stand-in ad networks behave, per network and ad kind: what loads bring, how
// long they take, which shows fail, the reward, and how long a headless viewer watches.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// What the stand-ins are asked for. Start is a network's own start call (its outcome and
// latency); Banner to AppOpen are the ad kinds.
enum class AdKind { Start, Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr std::array<std::string_view, 6> kAdKindNames = {
    "start", "banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen"};
inline std::string_view adKindName(AdKind kind) {
    return kAdKindNames[static_cast<size_t>(kind)];
}
inline constexpr std::array<std::string_view, 3> kStandInNetworks = {"admob", "facebook", "unity"};

struct AdProfile {
    // One load's outcome: an ad, no ad ("No fill"), an error with its text, or (for SDKs whose
    // loads are tasks) the task failing with an exception of that text.
    struct Outcome {
        enum class Kind { Fill, NoFill, Error, Throw };
        Kind kind = Kind::Fill;
        std::string error;  // Error and Throw
    };
    // One show's outcome: the ad shows, the show fails with the text, or its task throws it.
    struct Show {
        enum class Kind { Ok, Fail, Throw };
        Kind kind = Kind::Ok;
        std::string error;
    };
    struct Reward {
        std::string type = "coins";
        double amount = 1;
    };
    struct Settings {
        // Loads take the outcomes in turn, starting again after the last; with none, a load
        // fills with probability fillRate, drawn from a generator seeded with seed.
        std::vector<Outcome> outcomes;
        double fillRate = 1;
        uint32_t seed = 1;
        double latency = 1;  // seconds from the request to its outcome
        // Shows in turn, again after the last. With none, every show works.
        std::vector<Show> shows;
        double viewSeconds = 6;    // headless: how long the viewer keeps a full-screen ad open
        double rewardSeconds = 5;  // the rewarded countdown; the reward comes at its end
        Reward reward;
    };

    Settings defaults;
    // network -> kind -> settings (the defaults with the kind's own keys over them).
    std::map<std::string, std::map<AdKind, Settings>, std::less<>> networks;

    const Settings& settings(std::string_view network, AdKind kind) const;

    // {"default": {SETTINGS}, "networks": {"admob": {"interstitial": {SETTINGS}, ...}, ...}},
    // both optional. SETTINGS keys, all optional: "outcomes" (1 to 1000 of "fill", "nofill",
    // "error:TEXT", "throw:TEXT"), "fillRate" (0 to 1), "seed" (whole, 0 to 4294967295),
    // "latency", "viewSeconds", "rewardSeconds" (seconds, 0 to 3600), "shows" (1 to 1000 of
    // "ok", "fail:TEXT", "throw:TEXT"), "reward" ({"type": text, "amount": number}). Texts are
    // at most 200 bytes. A throw is an error to SDKs without tasks.
    // Throws std::runtime_error naming the file and the JSON path of anything else.
    static AdProfile parse(std::string_view text, const std::string& fileName);
    static AdProfile load(const std::filesystem::path& file);
};

}  // namespace qb
