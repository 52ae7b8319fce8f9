// Unity_Reward: keeps one unity rewarded ad loaded and shows it; its load and show are timed
// sequences that wait for the SDK's tasks, and a reward earned during the showing is reported
// 0.2 s after the close.
#pragma once

#include <memory>

#include "platform/ads/UnitySdk.h"
#include "platform/core/ComponentRegistry.h"

class Unity_Reward : public qb::Component {
  public:
    static constexpr double kSuccessDelay = 0.2;  // from the close to OnSuccess

    std::unique_ptr<qb::unity::RewardedAd> rewardedAd;
    bool isInit = false;  // this component has started the network's services
    bool isLoaded = false;
    bool isLoading = false;
    bool hasReward = false;  // the player earned the reward during the current showing

    static void describe(qb::FieldList<Unity_Reward>& f) {}

    void loadRewarded() { startSequence(loading(), "Unity_Reward.loading"); }
    void ShowRewarded();
    void OnSuccess();

  private:
    qb::Sequence loading();
    qb::Sequence showing();
    void OnLoaded();
    void OnFailedToLoad();
    void OnShowed();
    void OnFailedToShow();
    void OnUserRewarded();
    void OnClosed();
};
