// UnityAdsManager: the scene fields, the identifiers from the record, mediation's requests handed
// to the ad kinds' components, and the services start they share.
#include "ads/unity/UnityAdsManager.h"

#include "ads/unity/UnityTasks.h"
#include "ads/unity/Unity_Inter.h"
#include "ads/unity/Unity_Reward.h"
#include "platform/core/Engine.h"
#include "shell/StringConstant.h"

// Passes mediation's requests to the unity interstitial and rewarded components, and holds the
// identifiers and the SDK access they use. The components load, show and keep their own state;
// they reach mediation again through this manager. startServices is the sequence both run before a
// load while their own isInit is clear.
QB_REGISTER_COMPONENT(UnityAdsManager);

void UnityAdsManager::describe(qb::FieldList<UnityAdsManager>& f) {
    f("interstitial", &UnityAdsManager::interstitial)("rewarded", &UnityAdsManager::rewarded);
    f("IdBanner", &UnityAdsManager::IdBanner)("IdInterstitial", &UnityAdsManager::IdInterstitial)(
        "IdRewarded", &UnityAdsManager::IdRewarded);
}

UnityAdsManager::UnityAdsManager() : AdNetworkRoot(StringConstant::Unity_ad) {}

void UnityAdsManager::takeIds(const MyData& record) {
    IdBanner = record.unitybanner;
    IdInterstitial = record.unityinter;
    IdRewarded = record.unityreward;
}

qb::unity::UnitySdk* UnityAdsManager::sdk() const {
    return engine().service<qb::unity::UnitySdk>();
}

// A missing SDK is logged but does not stop the start; the components' loading sequences then end
// before they touch it.
void UnityAdsManager::startSDK(bool isBanner) {
    if (!sdk()) engine().log().write("Unity SDK is not in this build");
    AdNetwork::startSDK(isBanner);
}

void UnityAdsManager::LoadInterstitial() {
    if (interstitial) interstitial->loadInterstitial();
}

void UnityAdsManager::LoadRewarded() {
    if (rewarded) rewarded->loadRewarded();
}

void UnityAdsManager::ShowInterstitial() {
    if (interstitial && interstitial->isInit) return interstitial->ShowInterstitial();
    // Also reached when no component is wired. ShowRewarded differs: it forwards even before the
    // services have started, and the component then asks mediation itself.
    engine().trace().event("ad_request_end",
                           {{"kind", "interstitial"}, {"why", "unity has not started"}});
}

void UnityAdsManager::ShowRewarded() {
    if (rewarded)
        rewarded->ShowRewarded();
    else
        AdNetwork::ShowRewarded();
}

// The references are used again after the wait, so the SDK, the component that owns isInit and the
// log must outlive the sequence.
qb::Sequence unity_tasks::startServices(qb::unity::UnitySdk& sdk, bool& isInit, qb::Log& log) {
    const qb::unity::Task start = begin([&] { return sdk.initializeServices(); });
    co_await finished(start);
    if (const std::optional<std::string> why = failure(start))
        log.write("Unity Init Failed.\n" + *why);
    else
        isInit = true;
}
