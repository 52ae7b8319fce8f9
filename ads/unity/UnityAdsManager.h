// UnityAdsManager: the root of the unity network adapter: the ad-unit identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"

class UnityAdsManager : public qb::Component {
  public:
    static UnityAdsManager* manager;

    // Preset with the scene.
    std::string IdBanner, IdInterstitial, IdRewarded;

    static void describe(qb::FieldList<UnityAdsManager>& f);

    void awake() override { manager = this; }
    void onDestroy() override;
};
