// UnityAdsManager: the root of the unity network adapter: the ad-unit identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

class UnityAdsManager : public AdNetworkRoot<UnityAdsManager> {
  public:
    // Preset with the scene.
    std::string IdBanner, IdInterstitial, IdRewarded;

    UnityAdsManager();
    static void describe(qb::FieldList<UnityAdsManager>& f);

    void takeIds(const MyData& record) override;
};
