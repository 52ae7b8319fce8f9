// Ads_FBInter: idle, loading, loaded; each load makes a new ad object, a close starts the next.
#include "ads/facebook/Ads_FBInter.h"

#include "ads/facebook/FBAdsManager.h"
#include "platform/core/Engine.h"

// Answers requests for a full-screen ad from one loaded beforehand, and sends them back to
// mediation when none is ready. LoadInterstitial creates the ad and wires its callbacks; these
// move isLoaded and isLoading, which steer the next request. ShowInterstitial announces the
// full-screen ad before showing it, and OnClosed ends that state and starts over.
QB_REGISTER_COMPONENT(Ads_FBInter);

void Ads_FBInter::LoadInterstitial() {
    FBAdsManager* fb = FBAdsManager::manager;
    if (!fb || !fb->sdk() || isLoading) return;
    isLoaded = false;
    isLoading = true;
    // A running load is what stops a new one: an ad still waiting is disposed and replaced.
    if (interstitialAd) interstitialAd->dispose();
    interstitialAd = fb->sdk()->createInterstitial(fb->IdInterstitial);
    engine().log().write("FB_Inter:" + fb->IdInterstitial);
    auto& events = interstitialAd->events;
    // Wired before load(), so that an early outcome is not missed.
    events.didLoad = [this] { OnLoaded(); };
    events.didFail = [this](const std::string& error) { OnFailed(error); };
    events.didClose = [this] { OnClosed(); };
    interstitialAd->load();
}

void Ads_FBInter::ShowInterstitial() {
    FBAdsManager* fb = FBAdsManager::manager;
    if (!fb) return;
    if (isLoaded) {
        fb->fullScreenOpening();
        interstitialAd->show();
        return;
    }
    engine().log().write("Facebook Interstitial Ad not loaded!");
    fb->mediation().modeCheck_andShow_interstitial();
    if (!isLoading) LoadInterstitial();
}

void Ads_FBInter::OnLoaded() {
    engine().log().write("Facebook Interstitial ad loaded.");
    isLoaded = true;
    isLoading = false;
}

void Ads_FBInter::OnFailed(const std::string& error) {
    // No retry of its own: the next show request that reaches this network loads again.
    engine().log().write("Facebook Interstitial ad failed to load with error: " + error);
    isLoaded = isLoading = false;
}

void Ads_FBInter::OnClosed() {
    engine().log().write("Facebook Interstitial ad did close.");
    FBAdsManager::manager->fullScreenClosed();
    // Cleared before the load, which returns at once while isLoading is set.
    isLoaded = isLoading = false;
    LoadInterstitial();
}
