// FBAdsManager: the root of the facebook network adapter: the placement identifiers that the app
// configuration sets, and the banner, interstitial and rewarded video components mediation asks.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

namespace qb::facebook {
class FacebookSdk;
}
class Ads_FBBanner;
class Ads_FBInter;
class Ads_FBReward;

class FBAdsManager : public AdNetworkRoot<FBAdsManager> {
  public:
    // Wired with the scene.
    Ads_FBBanner* banner = nullptr;
    Ads_FBInter* interstitial = nullptr;
    Ads_FBReward* rewarded = nullptr;
    // Preset with the scene.
    std::string IdBanner, IdInterstitial, IdRewarded;
    bool isBanner = false;  // started as the banner provider

    FBAdsManager();
    static void describe(qb::FieldList<FBAdsManager>& f);

    void takeIds(const MyData& record) override;
    void Onclick_showbanner() { LoadBanner(); }
    void Onclick_ShowInterstitial() { ShowInterstitial(); }
    void Onclick_ShowRewarded() { ShowRewarded(); }

    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void LoadBanner() override;
    void otherBannerShown() override;

    // For the ad kinds' components.
    using AdNetwork::mediation;
    // The SDK, or null in a game assembled without it.
    qb::facebook::FacebookSdk* sdk() const;
    // The facebook banner came up: the other networks take theirs down.
    void bannerShown() { hideOtherBanners(); }

  protected:
    // The SDK needs no start call: the first loads begin at once.
    void startSDK(bool banner) override;
};
