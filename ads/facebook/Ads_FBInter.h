// Ads_FBInter: keeps one facebook interstitial loaded and shows it, or hands the request on and
// then loads when no load is running.
#pragma once

#include <memory>

#include "platform/ads/FacebookSdk.h"
#include "platform/core/ComponentRegistry.h"

class Ads_FBInter : public qb::Component {
  public:
    std::unique_ptr<qb::facebook::InterstitialAd> interstitialAd;
    bool isLoaded = false;
    bool isLoading = false;

    static void describe(qb::FieldList<Ads_FBInter>& f) {}

    void LoadInterstitial();
    void ShowInterstitial();

  private:
    void OnLoaded();
    void OnFailed(const std::string& error);
    void OnClosed();
};
