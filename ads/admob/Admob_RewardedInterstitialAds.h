// Admob_RewardedInterstitialAds: an admob rewarded interstitial, loaded and shown on request;
// nothing in the game asks for one, a button bound with a scene may.
#pragma once

#include <memory>

#include "platform/ads/AdmobSdk.h"
#include "platform/core/ComponentRegistry.h"

class Admob_RewardedInterstitialAds : public qb::Component {
  public:
    static constexpr double kSuccessDelay = 0.1;  // from the dismissal to OnSuccess

    static Admob_RewardedInterstitialAds* instance;

    std::unique_ptr<qb::admob::RewardedInterstitialAd> rewardedinterstitial_view;
    bool isLoadingRewarded = false;
    bool isLoadedReward = false;
    bool IsRewardSeenCoomplete = false;
    int callbackMode = 0;

    static void describe(qb::FieldList<Admob_RewardedInterstitialAds>& f);

    void RequestRewardedInterstitialAd();
    void ShowRewardedInterstitial(int call_back_mode);
    void OnSuccess() { callbackMode = 0; }

    void awake() override { instance = this; }
    void onDestroy() override;

  private:
    void adLoadCallback(std::unique_ptr<qb::admob::RewardedInterstitialAd> ad,
                        const qb::admob::AdError* error);
    qb::admob::AdmobSdk::LoadHandle loading_;
};
