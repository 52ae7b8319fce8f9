// FBAdsManager: the root of the facebook network adapter: the placement identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

class FBAdsManager : public AdNetworkRoot<FBAdsManager> {
  public:
    // Preset with the scene.
    std::string IdBanner, IdInterstitial, IdRewarded;

    FBAdsManager();
    static void describe(qb::FieldList<FBAdsManager>& f);

    void takeIds(const MyData& record) override;
};
