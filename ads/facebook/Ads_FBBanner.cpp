// Ads_FBBanner: a 50-point banner view shown at the bottom once it loads.
#include "ads/facebook/Ads_FBBanner.h"

#include "ads/facebook/FBAdsManager.h"
#include "platform/core/Engine.h"

// Creates a banner view, loads it and shows it from the load callback. A missing SDK or a failed
// load passes the banner to mediation's next provider.
QB_REGISTER_COMPONENT(Ads_FBBanner);

void Ads_FBBanner::LoadBanner() {
    FBAdsManager* fb = FBAdsManager::manager;
    if (!fb) return;
    if (!fb->sdk()) return fb->mediation().nextProviderLoadBanner();
    // The previous view is disposed before its pointer is replaced by the new one.
    if (adView) adView->dispose();
    adView = fb->sdk()->createAdView(fb->IdBanner, qb::facebook::AdView::Size::Height50);
    engine().log().write("FB_Banner:" + fb->IdBanner);
    // Both handlers are attached before load(), so that neither outcome can arrive unheard.
    adView->events.didLoad = [this] { OnLoaded(); };
    adView->events.didFail = [this](const std::string& error) { OnFailed(error); };
    adView->load();
}

void Ads_FBBanner::OnLoaded() {
    engine().log().write("Facebook Banner loaded.");
    adView->showAtBottom();
    FBAdsManager::manager->bannerShown();
}

void Ads_FBBanner::OnFailed(const std::string& error) {
    engine().log().write("Facebook Banner failed to load with error: " + error);
    FBAdsManager::manager->mediation().nextProviderLoadBanner();
}

void Ads_FBBanner::DestroyBanner() {
    if (adView) adView->dispose();
}
