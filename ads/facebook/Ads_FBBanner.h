// Ads_FBBanner: the facebook bottom banner: each load replaces the previous view; it passes the
// banner on when it fails and takes the bottom from the other networks when it loads.
#pragma once

#include <memory>

#include "platform/ads/FacebookSdk.h"
#include "platform/core/ComponentRegistry.h"

class Ads_FBBanner : public qb::Component {
  public:
    std::unique_ptr<qb::facebook::AdView> adView;  // kept once disposed

    static void describe(qb::FieldList<Ads_FBBanner>& f) {}

    void LoadBanner();
    void DestroyBanner();

  private:
    void OnLoaded();
    void OnFailed(const std::string& error);
};
