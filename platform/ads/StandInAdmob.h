// StandInAdmob: the admob SDK on the desktop, played by the stand-in network.
#pragma once

#include "platform/ads/AdmobSdk.h"
#include "platform/ads/StandInAds.h"

namespace qb::admob {

// Hands out admob objects whose loads and shows are answered by a shared StandInAds at a later
// frame boundary, not inside the call. The objects refer to that StandInAds directly, so it must
// outlive them as well as this one.
class StandInAdmob final : public AdmobSdk {
  public:
    StandInAdmob(StandInAds& ads, AppStateNotifier& appState) : ads_(ads), appState_(appState) {}

    void initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, BannerView::Size size,
                                             BannerView::Position position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;
    LoadHandle loadRewardedInterstitial(const std::string& adUnitId,
                                        LoadCallback<RewardedInterstitialAd> done) override;
    LoadHandle loadAppOpen(const std::string& adUnitId, Orientation orientation,
                           LoadCallback<AppOpenAd> done) override;
    AppStateNotifier& appStateNotifier() override { return appState_; }

  private:
    StandInAds& ads_;
    AppStateNotifier& appState_;
    // Watched by the start request, so a start still under way reports nothing once this is gone.
    // It must point to something, as an empty pointer counts as expired.
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace qb::admob
