// NativeCustomAdsManager: the house ads as the fourth network of mediation ("customads"): the
// maker's own banner, interstitial (also the rewarded ad) and native panel, drawn by the game.
#pragma once

#include <random>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

class NativeCustomBanner;
class NativeCustomInterstitial;
class NativeCustomNative;

class NativeCustomAdsManager : public AdNetworkRoot<NativeCustomAdsManager> {
  public:
    // Wired with the scene.
    NativeCustomBanner* nativeBanner = nullptr;
    NativeCustomInterstitial* nativeInterstitial = nullptr;
    NativeCustomNative* native = nullptr;
    unsigned randomSeed = 0;  // of the item picks; 0 draws a seed of its own each run

    NativeCustomAdsManager();
    static void describe(qb::FieldList<NativeCustomAdsManager>& f);

    // Loads the three lists; isBanner: the house banner goes up once the level screen is there.
    void initNative(bool isBanner);
    void showBanner();
    void showInterstitial();
    void showRewarded();
    void showNative();

    // A uniform whole number in [0, n), n > 0.
    int randomIndex(int n);
    void seedRandom(unsigned seed) { random_.seed(seed); }

    void ShowInterstitial() override { showInterstitial(); }
    void ShowRewarded() override { showRewarded(); }
    void LoadBanner() override { showBanner(); }
    void otherBannerShown() override;

    // For the house ads' components.
    using AdNetwork::hideOtherBanners;
    using AdNetwork::mediation;

    void awake() override;

  protected:
    void startSDK(bool isBanner) override { initNative(isBanner); }

  private:
    std::mt19937 random_;
};
