// StandInFacebook: the facebook SDK on the desktop, played by the stand-in network.
#pragma once

#include "platform/ads/FacebookSdk.h"
#include "platform/ads/StandInAds.h"

namespace qb::facebook {

class StandInFacebook final : public FacebookSdk {
  public:
    explicit StandInFacebook(StandInAds& ads) : ads_(ads) {}

    std::unique_ptr<AdView> createAdView(const std::string& placementId,
                                         AdView::Size size) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& placementId) override;
    std::unique_ptr<RewardedVideoAd> createRewardedVideo(const std::string& placementId) override;

  private:
    StandInAds& ads_;
};

}  // namespace qb::facebook
