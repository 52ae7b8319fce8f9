// AdmobManager: the SDK start and the requests of mediation handed to the ad kinds' components.
#include "ads/admob/AdmobManager.h"

#include "ads/admob/Admob_AppOpen.h"
#include "ads/admob/Admob_BannerAds.h"
#include "ads/admob/Admob_InterstitialAds.h"
#include "ads/admob/Admob_Rewarded.h"
#include "platform/ads/AdmobSdk.h"
#include "platform/core/Engine.h"
#include "shell/StringConstant.h"

// Stands between mediation and the four ad components, each of which may be absent. initAdmob
// starts the SDK, and its callback opens the gate isInit and sends the first loads. Later requests
// go to the matching component, or to the AdNetwork default when there is none. The components
// reach back through AdmobManager::manager for the SDK, the identifiers and mediation.
QB_REGISTER_COMPONENT(AdmobManager);

void AdmobManager::describe(qb::FieldList<AdmobManager>& f) {
    f("banner", &AdmobManager::banner)("interstitial", &AdmobManager::interstitial)(
        "rewarded", &AdmobManager::rewarded)("appopen", &AdmobManager::appopen);
    f("RealIds", &AdmobManager::RealIds);
}

AdmobManager::AdmobManager() : AdNetworkRoot(StringConstant::Admob_ad) {}

// The components read RealIds when they create an ad, so new identifiers count from the next
// request on; an ad already made keeps its old one.
void AdmobManager::takeIds(const MyData& record) {
    RealIds.IdBanner = record.adxbanner;
    RealIds.IdInterstitial = record.adxinter;
    RealIds.IdRewarded = record.adxreward;
    RealIds.IdAppOpen = record.adxopen;
}

qb::admob::AdmobSdk* AdmobManager::sdk() const {
    return engine().service<qb::admob::AdmobSdk>();
}

void AdmobManager::initAdmob(bool isBanner) {
    qb::admob::AdmobSdk* admob = sdk();
    if (!admob) {
        engine().log().write("Admob SDK is not in this build");
        // Never started, the app-open ads let the splash go at once.
        if (appopen) appopen->LoadAdAppOpen();
        return;
    }
    // Runs once the SDK has started, after initAdmob may have returned, so isBanner is captured by
    // value.
    admob->initialize([this, isBanner] {
        // Has to come before the loads: the interstitial, rewarded and banner requests return at
        // once while it is false.
        isInit = true;
        if (isBanner) startSequence(LoadBannerOnMainScene(), "LoadBannerOnMainScene");
        LoadInterstitial();
        LoadRewarded();
        if (appopen) appopen->initAppOpen();
    });
}

// Without the component a load is simply dropped, whereas a show or a banner request falls back to
// AdNetwork.
void AdmobManager::LoadInterstitial() {
    if (interstitial) interstitial->RequestInterstitial();
}

void AdmobManager::LoadRewarded() {
    if (rewarded) rewarded->RequestRewarded();
}

void AdmobManager::ShowInterstitial() {
    if (interstitial)
        interstitial->ShowInterstitial();
    else
        AdNetwork::ShowInterstitial();
}

void AdmobManager::ShowRewarded() {
    if (rewarded)
        rewarded->ShowRewarded();
    else
        AdNetwork::ShowRewarded();
}

void AdmobManager::LoadBanner() {
    if (banner)
        banner->RequestBanner();
    else
        AdNetwork::LoadBanner();
}

// Takes this network's banner down when another network's has come up, the counterpart of
// bannerShown().
void AdmobManager::otherBannerShown() {
    if (banner) banner->DestroyBanner();
}
