// Admob_BannerAds: the admob bottom banner: requested at most once a run; it passes the banner on
// when it fails and takes the bottom from the other networks when it loads.
#pragma once

#include <memory>

#include "platform/ads/AdmobSdk.h"
#include "platform/core/ComponentRegistry.h"

class Admob_BannerAds : public qb::Component {
  public:
    std::unique_ptr<qb::admob::BannerView> bannerView;  // kept once made, even destroyed
    bool isBannerLoaded = false;

    static void describe(qb::FieldList<Admob_BannerAds>& f) {}

    void RequestBanner();
    void DestroyBanner();
    void HideBanner();
    void Showbanner();

  private:
    void OnBannerLoaded();
    void OnBannerFailedToLoad();
};
