// Admob_BannerAds: one banner view at the bottom, at the full screen width.
#include "ads/admob/Admob_BannerAds.h"

#include "ads/admob/AdmobManager.h"
#include "platform/core/Engine.h"

// Creates the view on the first request after the SDK start and leaves the rest to its events: a
// load tells the other networks to take their banners down, a failure asks mediation for the next
// provider.
QB_REGISTER_COMPONENT(Admob_BannerAds);

void Admob_BannerAds::RequestBanner() {
    AdmobManager* admob = AdmobManager::manager;
    // bannerView stays set after a failure or a destroy, so either way a later request ends here.
    if (!admob || !admob->isInit || isBannerLoaded || bannerView) return;
    engine().log().write(admob->RealIds.IdBanner);
    using View = qb::admob::BannerView;
    bannerView = admob->sdk()->createBanner(
        admob->RealIds.IdBanner, View::Size::AnchoredAdaptiveFullWidth, View::Position::Bottom);
    // The handlers are set before load() so that no outcome can come before them.
    bannerView->events.loaded = [this] { OnBannerLoaded(); };
    bannerView->events.failedToLoad = [this](const qb::admob::AdError&) { OnBannerFailedToLoad(); };
    bannerView->load();
}

void Admob_BannerAds::OnBannerLoaded() {
    isBannerLoaded = true;
    AdmobManager::manager->bannerShown();
    engine().log().write("Admob Banner Loaded");
}

void Admob_BannerAds::OnBannerFailedToLoad() {
    isBannerLoaded = false;
    engine().log().write("Admob Banner Load Failed");
    AdmobManager::manager->mediation().nextProviderLoadBanner();
}

void Admob_BannerAds::DestroyBanner() {
    // Destroys the view's content but keeps the pointer, which is what blocks a second request.
    if (bannerView) bannerView->destroy();
}

void Admob_BannerAds::HideBanner() {
    if (bannerView) bannerView->hide();
}

void Admob_BannerAds::Showbanner() {
    if (bannerView) bannerView->show();
}
