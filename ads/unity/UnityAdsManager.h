// UnityAdsManager: the root of the unity network adapter: the ad-unit identifiers that the app
// configuration sets, and the interstitial and rewarded components mediation asks. The network
// has no banner here: as banner provider it passes the banner on once the main screen is up.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

namespace qb::unity {
class UnitySdk;
}
class Unity_Inter;
class Unity_Reward;

class UnityAdsManager : public AdNetworkRoot<UnityAdsManager> {
  public:
    // Wired with the scene.
    Unity_Inter* interstitial = nullptr;
    Unity_Reward* rewarded = nullptr;
    // Preset with the scene; IdBanner is not used.
    std::string IdBanner, IdInterstitial, IdRewarded;

    UnityAdsManager();
    static void describe(qb::FieldList<UnityAdsManager>& f);

    void takeIds(const MyData& record) override;

    void LoadInterstitial() override;
    void LoadRewarded() override;
    // ShowUnityInterAd: before the interstitial's services have started the request ends here,
    // without an ad and without asking the next network.
    void ShowInterstitial() override;
    // ShowUnityRewardAd.
    void ShowRewarded() override;

    // For the ad kinds' components.
    using AdNetwork::mediation;
    // The SDK, or null in a game assembled without it.
    qb::unity::UnitySdk* sdk() const;

  protected:
    void startSDK(bool isBanner) override;
};
