// NativeCustomAdsManager: mediation's requests handed to the house ads' components, and the
// random source of their picks.
#include "ads/customads/NativeCustomAdsManager.h"

#include "ads/customads/NativeCustomBanner.h"
#include "ads/customads/NativeCustomInterstitial.h"
#include "ads/customads/NativeCustomNative.h"
#include "shell/StringConstant.h"

// Routes mediation's load and show requests to the house banner, interstitial and native
// components. When a component is not wired, the request goes to the AdNetwork base version
// instead. The components come back here for their random picks and for access to mediation.
QB_REGISTER_COMPONENT(NativeCustomAdsManager);

NativeCustomAdsManager::NativeCustomAdsManager() : AdNetworkRoot(StringConstant::Custom_ad) {}

void NativeCustomAdsManager::describe(qb::FieldList<NativeCustomAdsManager>& f) {
    f("nativeBanner", &NativeCustomAdsManager::nativeBanner)(
        "nativeInterstitial", &NativeCustomAdsManager::nativeInterstitial)(
        "native", &NativeCustomAdsManager::native)("randomSeed",
                                                   &NativeCustomAdsManager::randomSeed);
    f.method("showNative", &NativeCustomAdsManager::showNative);
}

void NativeCustomAdsManager::awake() {
    AdNetworkRoot::awake();
    // A non-zero randomSeed makes the sequence of picks repeatable from run to run.
    random_.seed(randomSeed != 0 ? randomSeed : std::random_device{}());
}

int NativeCustomAdsManager::randomIndex(int n) {
    // Both bounds are inclusive, hence n - 1: n = 3 gives 0, 1 or 2. With n = 0 the range would be
    // invalid.
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

void NativeCustomAdsManager::initNative(bool isBanner) {
    if (nativeBanner)
        nativeBanner->LoadData(isBanner);
    else if (isBanner)
        startSequence(LoadBannerOnMainScene(), "LoadBannerOnMainScene");  // passes the banner on
    if (nativeInterstitial) nativeInterstitial->LoadData();
    if (native) native->LoadData();
}

void NativeCustomAdsManager::showBanner() {
    // The fallback names AdNetwork explicitly because LoadBanner() is overridden to call
    // showBanner(); an unqualified call would recurse without end.
    if (nativeBanner)
        nativeBanner->showBanner();
    else
        AdNetwork::LoadBanner();
}

void NativeCustomAdsManager::showInterstitial() {
    if (nativeInterstitial)
        nativeInterstitial->showInterstitial();
    else
        AdNetwork::ShowInterstitial();
}

void NativeCustomAdsManager::showRewarded() {
    if (nativeInterstitial)
        nativeInterstitial->showInterstitial_as_Reward();
    else
        AdNetwork::ShowRewarded();
}

void NativeCustomAdsManager::showNative() {
    if (native)
        native->showNative();
    else
        AdNetwork::ShowInterstitial();
}

void NativeCustomAdsManager::otherBannerShown() {
    // Hiding the panel also ends the banner's refresh, which stops when it next wakes and finds
    // the panel inactive.
    if (nativeBanner) nativeBanner->HideBanner();
}
