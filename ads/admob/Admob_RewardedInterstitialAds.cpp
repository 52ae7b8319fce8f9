// Admob_RewardedInterstitialAds: a load through its callback, a show with the reward's callback.
#include "ads/admob/Admob_RewardedInterstitialAds.h"

#include "ads/admob/AdmobManager.h"
#include "platform/core/Engine.h"

// Keeps one rewarded interstitial at a time, moving between requested, loaded and shown.
// RequestRewardedInterstitialAd() starts a load, adLoadCallback() stores the ad and hooks its
// events, and ShowRewardedInterstitial() presents it. A dismissal requests the next ad, so the
// cycle restarts itself; a failed load or presentation waits for another request or show.
Admob_RewardedInterstitialAds* Admob_RewardedInterstitialAds::instance = nullptr;
QB_REGISTER_COMPONENT(Admob_RewardedInterstitialAds);

void Admob_RewardedInterstitialAds::describe(qb::FieldList<Admob_RewardedInterstitialAds>& f) {
    f("callbackMode", &Admob_RewardedInterstitialAds::callbackMode);
}

void Admob_RewardedInterstitialAds::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Admob_RewardedInterstitialAds::RequestRewardedInterstitialAd() {
    AdmobManager* admob = AdmobManager::manager;
    // The loading flag makes requests single: a second call before the callback returns here and
    // starts nothing.
    if (!admob || !admob->isInit || isLoadingRewarded) return;
    isLoadingRewarded = true;
    engine().log().write(admob->RealIds.IdRewardedInterstitial);
    loading_ = admob->sdk()->loadRewardedInterstitial(
        admob->RealIds.IdRewardedInterstitial,
        [this](std::unique_ptr<qb::admob::RewardedInterstitialAd> ad,
               const qb::admob::AdError* error) { adLoadCallback(std::move(ad), error); });
}

void Admob_RewardedInterstitialAds::adLoadCallback(
    std::unique_ptr<qb::admob::RewardedInterstitialAd> ad, const qb::admob::AdError* error) {
    // Cleared for both outcomes, otherwise one failed load would block every later request.
    isLoadingRewarded = false;
    if (error) {
        isLoadedReward = false;
        engine().log().write("Reward Interstitial Failed to load");
        return;
    }
    isLoadedReward = true;
    rewardedinterstitial_view = std::move(ad);
    rewardedinterstitial_view->events.failedToPresent = [this](const qb::admob::AdError&) {
        isLoadingRewarded = isLoadedReward = false;
        engine().log().write("Reward Interstitial Failed to present");
    };
    rewardedinterstitial_view->events.dismissed = [this] {
        isLoadingRewarded = isLoadedReward = false;
        RequestRewardedInterstitialAd();
        // True only if the reward callback ran since the latest show, so closing early skips
        // OnSuccess().
        if (IsRewardSeenCoomplete) invoke([this] { OnSuccess(); }, kSuccessDelay);
        engine().log().write("Reward Interstitial Dismiss");
    };
    engine().log().write("Reward Interstitial Loaded");
}

void Admob_RewardedInterstitialAds::ShowRewardedInterstitial(int call_back_mode) {
    callbackMode = call_back_mode;
    // Without a loaded ad the call only starts a load; nothing is shown when that load finishes.
    if (!isLoadedReward || !rewardedinterstitial_view) {
        RequestRewardedInterstitialAd();
        return;
    }
    IsRewardSeenCoomplete = false;
    rewardedinterstitial_view->show([this](const qb::admob::Reward&) {
        IsRewardSeenCoomplete = true;
        engine().log().write("Reward Interstitial Earned");
    });
}
