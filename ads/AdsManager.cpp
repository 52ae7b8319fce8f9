// AdsManager: the frequency countdown and the requests' early returns while no ad network runs.
#include "ads/AdsManager.h"

#include "platform/core/Engine.h"

AdsManager* AdsManager::manager = nullptr;
QB_REGISTER_COMPONENT(AdsManager);

void AdsManager::describe(qb::FieldList<AdsManager>& f) {
    f("hasData", &AdsManager::hasData)("ad_frequency", &AdsManager::ad_frequency);
    f("current_ad_frequency", &AdsManager::current_ad_frequency)("callbackMode",
                                                                 &AdsManager::callbackMode);
}

void AdsManager::onDestroy() {
    if (manager == this) manager = nullptr;
}

void AdsManager::Show_Interstitial() {
    engine().trace().event("ad_request", {{"kind", "interstitial"}});
    if (--current_ad_frequency > 0) return;
    current_ad_frequency = ad_frequency;
}

void AdsManager::Show_RewardedAds(int callback_mode) {
    engine().trace().event("ad_request", {{"kind", "rewarded"}, {"callbackMode", callback_mode}});
    if (!hasData) return;
    callbackMode = callback_mode;
}
