// Admob_InterstitialAds: idle, loading, loaded; a close starts the next load at once.
#include "ads/admob/Admob_InterstitialAds.h"

#include "ads/admob/AdmobManager.h"
#include "platform/core/Engine.h"

QB_REGISTER_COMPONENT(Admob_InterstitialAds);

void Admob_InterstitialAds::RequestInterstitial() {
    AdmobManager* admob = AdmobManager::manager;
    if (!admob || !admob->isInit || isLoading_inter) return;
    isLoading_inter = true;
    engine().log().write(admob->RealIds.IdInterstitial);
    interstitial = admob->sdk()->createInterstitial(admob->RealIds.IdInterstitial);
    auto& events = interstitial->events;
    events.loaded = [this] { OnLoaded(); };
    events.failedToLoad = [this](const qb::admob::AdError&) { OnFailedToLoad(); };
    events.closed = [this] { OnClosed(); };
    events.failedToShow = [this](const qb::admob::AdError&) { OnFailedToShow(); };
    interstitial->load();
}

void Admob_InterstitialAds::ShowInterstitial() {
    AdmobManager* admob = AdmobManager::manager;
    if (!admob) return;
    if (isLoaded_inter) {
        admob->fullScreenOpening();
        interstitial->show();
        return;
    }
    // The next network first, then a load: a chain that comes back here finds none running and
    // starts the one load itself.
    admob->mediation().modeCheck_andShow_interstitial();
    if (!isLoading_inter) RequestInterstitial();
}

void Admob_InterstitialAds::OnLoaded() {
    isLoading_inter = false;
    isLoaded_inter = true;
    engine().log().write("Admob Interstitial Loaded");
}

void Admob_InterstitialAds::OnFailedToLoad() {
    // No retry of its own: the next show request that reaches this network loads again.
    isLoading_inter = isLoaded_inter = false;
    engine().log().write("Admob Interstitial Failed to load");
}

void Admob_InterstitialAds::OnFailedToShow() {
    engine().log().write("Admob Interstitial Failed to show");
    AdmobManager::manager->fullScreenClosed();
}

void Admob_InterstitialAds::OnClosed() {
    AdmobManager::manager->fullScreenClosed();
    isLoading_inter = isLoaded_inter = false;
    RequestInterstitial();
    engine().log().write("Admob Interstitial Close");
}
