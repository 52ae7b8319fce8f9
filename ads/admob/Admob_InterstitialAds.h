// Admob_InterstitialAds: keeps one admob interstitial loaded and shows it, or hands the request
// on before it loads again.
#pragma once

#include <memory>

#include "platform/ads/AdmobSdk.h"
#include "platform/core/ComponentRegistry.h"

class Admob_InterstitialAds : public qb::Component {
  public:
    std::unique_ptr<qb::admob::InterstitialAd> interstitial;
    bool isLoading_inter = false;
    bool isLoaded_inter = false;

    static void describe(qb::FieldList<Admob_InterstitialAds>& f) {}

    void RequestInterstitial();
    void ShowInterstitial();

  private:
    void OnLoaded();
    void OnFailedToLoad();
    void OnFailedToShow();
    void OnClosed();
};
