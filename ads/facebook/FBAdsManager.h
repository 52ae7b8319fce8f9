// FBAdsManager: the root of the facebook network adapter: the placement identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"

class FBAdsManager : public qb::Component {
  public:
    static FBAdsManager* manager;

    // Preset with the scene.
    std::string IdBanner, IdInterstitial, IdRewarded;

    static void describe(qb::FieldList<FBAdsManager>& f);

    void awake() override { manager = this; }
    void onDestroy() override;
};
