// AdsManager: the frequency countdown, the requests' early returns while no ad network runs, and
// the network start-up.
#include "ads/AdsManager.h"

#include "platform/core/Engine.h"
#include "shell/SplashScene.h"

AdsManager* AdsManager::manager = nullptr;
QB_REGISTER_COMPONENT(AdsManager);

void AdsManager::describe(qb::FieldList<AdsManager>& f) {
    f("hasData", &AdsManager::hasData)("FlowData", &AdsManager::FlowData)(
        "ad_frequency", &AdsManager::ad_frequency);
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

void AdsManager::initProvider_and_SDKs() {
    // No ad network is built into the game yet, so nothing starts and nothing holds the splash.
    engine().log().write("Ad networks are not built in: not starting " + FlowData.AdsSequence +
                         " (mode " +
                         qb::FieldCodec<TypeAdmod>::write(FlowData.Admod).get<std::string>() +
                         "); releasing the splash");
    SplashScene::release();
}
