// AdsManager: the network start-up, the frequency countdown, the attempt chains of the two request
// kinds and the banner walk down the provider list.
#include "ads/AdsManager.h"

#include "ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "shell/SplashScene.h"
#include "shell/StringConstant.h"

// Runs the game's ad requests over the comma-separated provider list. initProvider_and_SDKs()
// splits the list and starts the networks it knows. Show_Interstitial() and Show_RewardedAds()
// open a request, and attempt() asks one network at a time; a network without an ad reports back
// through modeCheck_andShow_interstitial() or modeCheck_andShow_Rewarded(), which makes the next
// attempt from the position kept in the manager's fields. The banner walks the same list
// separately, with its own counter.
AdsManager* AdsManager::manager = nullptr;
QB_REGISTER_COMPONENT(AdsManager);
QB_REGISTER_COMPONENT(MainAdController);

namespace {

// What each provider key is called in the start-up's log line and in the banner walk's (none:
// the walk does nothing there), and its flag in the ad-flow record.
struct Provider {
    const char* key;
    const char* startLog;
    const char* bannerNextLog;
    TypeYesNo AdsFlowData::*flag;
};
// The order here has no effect on the order of attempts, which comes from AdsSequence. A key
// missing here is skipped at start-up and ends a request that reaches it.
constexpr Provider kProviders[] = {
    {StringConstant::Admob_ad, "Admob banner + ", "Banner Next Called Admob",
     &AdsFlowData::ProviderAdmob},
    {StringConstant::Unity_ad, "Unity banner +", nullptr, &AdsFlowData::ProviderUnity},
    {StringConstant::Custom_ad, "Custom banner + ", "Banner Next Called Custom",
     &AdsFlowData::ProviderCustom},
    {StringConstant::Facebook_ad, "FB banner + ", "Banner Next Called FB",
     &AdsFlowData::ProviderFB},
};

const Provider* provider(const std::string& key) {
    for (const Provider& p : kProviders)
        if (key == p.key) return &p;
    return nullptr;
}

// A provider key the game has no network for yet: it has no ads and hands everything on.
class NetworkWithoutAds final : public AdNetwork {
  public:
    explicit NetworkWithoutAds(std::string key) : AdNetwork(std::move(key)) {}
};

// Gives one entry more than there are commas, so the result is never empty and front() is valid:
// an empty text gives one empty entry, and "a,,b" gives "a", "" and "b". Spaces are kept.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> entries(1);
    for (const char c : text) {
        if (c == ',')
            entries.emplace_back();
        else
            entries.back() += c;
    }
    return entries;
}

}  // namespace

void AdsManager::describe(qb::FieldList<AdsManager>& f) {
    f("hasData", &AdsManager::hasData)("FlowData", &AdsManager::FlowData)(
        "ad_frequency", &AdsManager::ad_frequency);
    f("current_ad_frequency", &AdsManager::current_ad_frequency)("callbackMode",
                                                                 &AdsManager::callbackMode);
    f("currentAdProvider_reward", &AdsManager::currentAdProvider_reward)(
        "currentAdProvider_interstitial", &AdsManager::currentAdProvider_interstitial);
    f("currentAPIndex_reward", &AdsManager::currentAPIndex_reward)(
        "currentAPIndex_interstitial", &AdsManager::currentAPIndex_interstitial);
    f("bannerproviderCounter", &AdsManager::bannerproviderCounter)(
        "bannerStartIndex", &AdsManager::bannerStartIndex)("AdsSequence", &AdsManager::AdsSequence);
    f("checkcounter_Reward", &AdsManager::checkcounter_Reward)(
        "checkcounter_Interstitial", &AdsManager::checkcounter_Interstitial);
}

void MainAdController::describe(qb::FieldList<MainAdController>& f) {
    f.method("ShowBanner", &MainAdController::ShowBanner)
        .method("ShowInter", &MainAdController::ShowInter)
        .method("ShowReward", &MainAdController::ShowReward);
}

void AdsManager::onDestroy() {
    if (manager == this) manager = nullptr;
}

void AdsManager::initProvider_and_SDKs() {
    AdsSequence = splitAtCommas(FlowData.AdsSequence);
    currentAdProvider_reward = currentAdProvider_interstitial = AdsSequence.front();
    // The start index is scene data; one past the list names no banner provider.
    const bool bannerInList =
        bannerStartIndex >= 0 && bannerStartIndex < static_cast<int>(AdsSequence.size());
    if (!bannerInList)
        engine().log().write("bannerStartIndex " + std::to_string(bannerStartIndex) +
                             " is outside the provider list: no network shows the banner");
    bool splashLeftToANetwork = false;
    for (const std::string& key : AdsSequence) {
        const Provider* p = provider(key);
        if (!p) continue;
        const bool isBanner = bannerInList && AdsSequence[bannerStartIndex] == key;
        // Counted before initSDK(), so a network that passes the banner on during its start
        // reaches the following entry: with start index 0 the counter goes from 0 to 1, and the
        // walk goes on at entry 1.
        if (isBanner) ++bannerproviderCounter;
        FlowData.*p->flag = TypeYesNo::Yes;
        engine().log().write(std::string(p->startLog) + (isBanner ? "True" : "False"));
        engine().trace().event("ad_network_start", {{"provider", key}, {"isBanner", isBanner}});
        AdNetwork& started = network(key);
        started.initSDK(*this, isBanner);
        // Asked after initSDK(), since the answer holds for a started network; one yes is enough
        // to leave the splash up here.
        splashLeftToANetwork = splashLeftToANetwork || started.releasesSplash();
    }
    if (!splashLeftToANetwork) SplashScene::release();
}

// The chain holds references to the manager's fields, so a copy passed by value still moves the
// real position and counter, and these outlast the call for the network's later report.
AdsManager::Chain AdsManager::interstitial() {
    return {"interstitial", currentAdProvider_interstitial, currentAPIndex_interstitial,
            checkcounter_Interstitial, &AdNetwork::ShowInterstitial};
}

AdsManager::Chain AdsManager::rewarded() {
    return {"rewarded", currentAdProvider_reward, currentAPIndex_reward, checkcounter_Reward,
            &AdNetwork::ShowRewarded};
}

void AdsManager::Show_Interstitial() {
    engine().trace().event("ad_request", {{"kind", "interstitial"}});
    // With ad_frequency 3 and the countdown at 3, two calls leave 2 and 1 and show nothing; the
    // third reaches 0, starts a request and sets 3 again. A frequency of 0 or 1 makes each
    // following call due.
    if (--current_ad_frequency > 0) {
        engine().trace().event("ad_request_end", {{"kind", "interstitial"}, {"why", "not due"}});
        return;
    }
    current_ad_frequency = ad_frequency;
    request(interstitial());
}

void AdsManager::Show_RewardedAds(int callback_mode) {
    engine().trace().event("ad_request", {{"kind", "rewarded"}, {"callbackMode", callback_mode}});
    if (hasData) callbackMode = callback_mode;
    request(rewarded());
}

void AdsManager::request(Chain chain) {
    if (!hasData) {
        engine().trace().event("ad_request_end", {{"kind", chain.kind}, {"why", "ads off"}});
        return;
    }
    chain.attempts = 0;
    // Sequence mode starts each request at the head. Alternate keeps the position, so with two
    // entries a request served by the first is followed by one that starts at the second.
    if (FlowData.Admod == TypeAdmod::Sequence) {
        chain.index = 0;
        if (!AdsSequence.empty()) chain.provider = AdsSequence.front();
    }
    attempt(chain);
}

// Goes on with the running request: unlike request(), it keeps the attempt counter, which is what
// brings a round of refusals to an end.
void AdsManager::modeCheck_andShow_interstitial() {
    attempt(interstitial());
}

void AdsManager::modeCheck_andShow_Rewarded() {
    attempt(rewarded());
}

void AdsManager::attempt(Chain chain) {
    auto end = [&](const char* why) {
        engine().trace().event("ad_request_end", {{"kind", chain.kind}, {"why", why}});
    };
    if (FlowData.Admod != TypeAdmod::Sequence && FlowData.Admod != TypeAdmod::Alternate)
        return end("no mode");
    const int entries = static_cast<int>(AdsSequence.size());
    // Bounds the calls back and forth between attempt() and networks that hand on at once; with
    // two entries the request ends when the counter stands at 3.
    if (chain.attempts > entries) return end("every attempt made");
    // A copy, because chain.provider is a reference that is overwritten below before the key is
    // used again.
    const std::string key = chain.provider;
    if (!provider(key)) return end("the entry names no network");
    // Moved on before the show, so a network that hands on at once reaches the next entry.
    ++chain.attempts;
    chain.index = chain.index + 1 >= entries ? 0 : chain.index + 1;
    if (entries > 0) chain.provider = AdsSequence[chain.index];
    engine().trace().event("ad_attempt",
                           {{"kind", chain.kind}, {"provider", key}, {"attempt", chain.attempts}});
    (network(key).*chain.show)();
}

void AdsManager::nextProviderLoadBanner() {
    // The walk does not wrap: past the last entry no further banner is asked for.
    if (bannerproviderCounter >= static_cast<int>(AdsSequence.size())) return;
    const std::string key = AdsSequence[bannerproviderCounter];
    // Counted before the network is asked: one that fails at once comes back here for the entry
    // after it.
    ++bannerproviderCounter;
    const Provider* p = provider(key);
    engine().trace().event("ad_banner_next", {{"provider", key},
                                              {"index", bannerproviderCounter - 1},
                                              {"loads", p && p->bannerNextLog != nullptr}});
    if (!p || !p->bannerNextLog) return;
    engine().log().write(p->bannerNextLog);
    network(key).LoadBanner();
}

void AdsManager::OnRewardSuccess() {
    engine().trace().event("ad_reward", {{"callbackMode", callbackMode}});
    callbackMode = 0;
}

AdNetwork& AdsManager::network(const std::string& key) {
    if (AdNetwork* found = AdNetwork::find(key)) return *found;
    engine().log().write("No " + key + " network in the game: its requests pass to the next one");
    // The manager's game object takes ownership of the new network, so the reference is good only
    // while that component exists.
    return *static_cast<AdNetwork*>(gameObject().attach(std::make_unique<NetworkWithoutAds>(key)));
}
