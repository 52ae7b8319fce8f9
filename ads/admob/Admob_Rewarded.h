// Admob_Rewarded: keeps one admob rewarded ad loaded and shows it, or loads again before it hands
// the request on; a reward earned during the showing is reported after the close.
#pragma once

#include <memory>

#include "platform/ads/AdmobSdk.h"
#include "platform/core/ComponentRegistry.h"

class Admob_Rewarded : public qb::Component {
  public:
    static constexpr double kSuccessDelay = 0.2;  // from the close to OnSuccess

    std::unique_ptr<qb::admob::RewardedAd> rewarded_view;
    bool isLoadingRewarded = false;
    bool isLoadedReward = false;
    bool IsRewardSeenCoomplete = false;  // the player earned the reward during this showing

    static void describe(qb::FieldList<Admob_Rewarded>& f) {}

    void RequestRewarded();
    void ShowRewarded();
    void OnSuccess();

  private:
    void OnLoaded();
    void OnFailedToLoad();
    void OnFailedToShow();
    void OnEarned();
    void OnClosed();
};
