// TemplateAdsManager: one ad kept loaded per kind, shown or handed on, and a banner that takes
// the bottom of the screen from the other networks.
#include "ads/template/TemplateAdsManager.h"

QB_REGISTER_COMPONENT(TemplateAdsManager);

void TemplateAdsManager::describe(qb::FieldList<TemplateAdsManager>& f) {
    f("IdBanner", &TemplateAdsManager::IdBanner)(
        "IdInterstitial", &TemplateAdsManager::IdInterstitial)("IdRewarded",
                                                               &TemplateAdsManager::IdRewarded);
}

// A copy takes the provider key of its network from StringConstant.
TemplateAdsManager::TemplateAdsManager() : AdNetworkRoot("template") {}

// A copy takes its own network's fields of the record.
void TemplateAdsManager::takeIds(const MyData& record) {
    IdBanner = record.applovinbanner;
    IdInterstitial = record.applovininter;
    IdRewarded = record.applovinreward;
}

void TemplateAdsManager::load(Kind kind) {
    FullScreenAd& ad = state(kind);
    if (ad.isLoading) return;
    ad = {.isLoading = true, .isLoaded = false};
    // SDK: load an ad of this kind with IdInterstitial or IdRewarded.
}

void TemplateAdsManager::show(Kind kind) {
    FullScreenAd& ad = state(kind);
    if (!ad.isLoaded) {
        handOn(kind);
        load(kind);
        return;
    }
    if (kind == Kind::Rewarded) isRewardEarned = false;
    fullScreenOpening();
    // SDK: show the loaded ad of this kind.
}

void TemplateAdsManager::handOn(Kind kind) {
    if (kind == Kind::Interstitial)
        mediation().modeCheck_andShow_interstitial();
    else
        mediation().modeCheck_andShow_Rewarded();
}

void TemplateAdsManager::onAdLoaded(Kind kind) {
    state(kind) = {.isLoading = false, .isLoaded = true};
}

void TemplateAdsManager::onAdFailedToLoad(Kind kind) {
    // No retry of its own: the next show request that reaches this network loads again.
    state(kind) = {};
}

void TemplateAdsManager::onAdFailedToShow(Kind kind) {
    state(kind) = {};
    fullScreenClosed();
    handOn(kind);
}

void TemplateAdsManager::onAdClosed(Kind kind) {
    state(kind) = {};
    fullScreenClosed();
    if (kind == Kind::Rewarded && isRewardEarned) mediation().OnRewardSuccess();
    load(kind);  // the next one waits from now on
}

void TemplateAdsManager::LoadBanner() {
    // SDK: load a bottom banner with IdBanner; its events call onBannerLoaded() or
    // onBannerFailedToLoad().
}

void TemplateAdsManager::onBannerLoaded() {
    isBannerShown = true;
    hideOtherBanners();
}

void TemplateAdsManager::otherBannerShown() {
    isBannerShown = false;
    // SDK: hide or destroy this network's banner.
}
