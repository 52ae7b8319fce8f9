// FBAdsManager: the scene fields, the identifiers from the record, and mediation's requests handed
// to the ad kinds' components.
#include "ads/facebook/FBAdsManager.h"

#include "ads/facebook/Ads_FBBanner.h"
#include "ads/facebook/Ads_FBInter.h"
#include "ads/facebook/Ads_FBReward.h"
#include "platform/ads/FacebookSdk.h"
#include "platform/core/Engine.h"
#include "shell/StringConstant.h"

// Connects mediation to the facebook ad components and gives them the placement identifiers and
// the SDK they share. Mediation's calls arrive at the overrides, which forward them to the wired
// component. The components come back through FBAdsManager::manager to read an identifier, reach
// the SDK or hand a request on.
QB_REGISTER_COMPONENT(FBAdsManager);

void FBAdsManager::describe(qb::FieldList<FBAdsManager>& f) {
    f("banner", &FBAdsManager::banner)("interstitial", &FBAdsManager::interstitial)(
        "rewarded", &FBAdsManager::rewarded);
    f("IdBanner", &FBAdsManager::IdBanner)("IdInterstitial", &FBAdsManager::IdInterstitial)(
        "IdRewarded", &FBAdsManager::IdRewarded);
    f.method("Onclick_showbanner", &FBAdsManager::Onclick_showbanner)
        .method("Onclick_ShowInterstitial", &FBAdsManager::Onclick_ShowInterstitial)
        .method("Onclick_ShowRewarded", &FBAdsManager::Onclick_ShowRewarded);
}

FBAdsManager::FBAdsManager() : AdNetworkRoot(StringConstant::Facebook_ad) {}

// Replaces what the scene preset, even with an empty string. The interstitial and rewarded
// components read their identifier at each load, so a change counts from the next ad they create.
void FBAdsManager::takeIds(const MyData& record) {
    IdBanner = record.fbbanner;
    IdInterstitial = record.fbinter;
    IdRewarded = record.fbreward;
}

qb::facebook::FacebookSdk* FBAdsManager::sdk() const {
    return engine().service<qb::facebook::FacebookSdk>();
}

void FBAdsManager::startSDK(bool banner) {
    // Here banner is the parameter; it hides the component pointer of the same name.
    isBanner = banner;
    if (!sdk()) engine().log().write("Facebook SDK is not in this build");
    // Goes on without the SDK too: the full-screen components then load nothing, and their show
    // requests go on to mediation.
    AdNetwork::startSDK(banner);
}

void FBAdsManager::LoadInterstitial() {
    if (interstitial) interstitial->LoadInterstitial();
}

void FBAdsManager::LoadRewarded() {
    if (rewarded) rewarded->LoadRewardedVideo();
}

// Without a wired component the base class answers, whereas a load without one is simply dropped,
// as no request waits on it.
void FBAdsManager::ShowInterstitial() {
    if (interstitial)
        interstitial->ShowInterstitial();
    else
        AdNetwork::ShowInterstitial();
}

void FBAdsManager::ShowRewarded() {
    if (rewarded)
        rewarded->ShowRewardedVideo();
    else
        AdNetwork::ShowRewarded();
}

void FBAdsManager::LoadBanner() {
    if (banner)
        banner->LoadBanner();
    else
        AdNetwork::LoadBanner();
}

void FBAdsManager::otherBannerShown() {
    if (banner) banner->DestroyBanner();
}
