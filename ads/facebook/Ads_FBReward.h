// Ads_FBReward: keeps one facebook rewarded video loaded and shows it, or loads when no load is
// running and hands the request on; every close reports success 0.2 s later, validated or not.
#pragma once

#include <memory>

#include "platform/ads/FacebookSdk.h"
#include "platform/core/ComponentRegistry.h"

class Ads_FBReward : public qb::Component {
  public:
    static constexpr double kSuccessDelay = 0.2;  // from the close to OnSuccess

    std::unique_ptr<qb::facebook::RewardedVideoAd> rewardedVideoAd;
    bool isLoaded = false;
    bool isLoading = false;
    bool isRewardSuccess = false;  // the network validated the reward of the current ad

    static void describe(qb::FieldList<Ads_FBReward>& f);

    void LoadRewardedVideo();
    void ShowRewardedVideo();
    void OnSuccess();

  private:
    void OnLoaded();
    void OnFailed(const std::string& error);
    void OnValidated();
    void OnClosed();
};
