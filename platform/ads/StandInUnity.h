// StandInUnity: the unity SDK on the desktop, played by the stand-in network; its tasks finish
// at the frame boundary where the stand-in's outcome is delivered.
#pragma once

#include "platform/ads/StandInAds.h"
#include "platform/ads/UnitySdk.h"

namespace qb::unity {

class StandInUnity final : public UnitySdk {
  public:
    explicit StandInUnity(StandInAds& ads) : ads_(ads) {}

    Task initializeServices() override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;

    bool servicesStarted() const { return started_; }

  private:
    StandInAds& ads_;
    bool started_ = false;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace qb::unity
