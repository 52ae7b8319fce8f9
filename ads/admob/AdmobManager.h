// AdmobManager: the root of the admob network adapter: starts the SDK, holds the ad unit
// identifiers and the components of each ad kind, and is what mediation talks to.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextRecord.h"

namespace qb::admob {
class AdmobSdk;
}
class Admob_BannerAds;
class Admob_InterstitialAds;
class Admob_Rewarded;
class Admob_AppOpen;

class AdmobManager : public AdNetworkRoot<AdmobManager> {
  public:
    // The ad unit identifiers, preset with the scene.
    struct IDs {
        std::string IdBanner, IdInterstitial, IdRewarded, IdRewardedInterstitial, IdAppOpen;

        template <class Fn>
        static void forEachField(Fn&& fn) {
            fn("IdBanner", &IDs::IdBanner), fn("IdInterstitial", &IDs::IdInterstitial);
            fn("IdRewarded", &IDs::IdRewarded);
            fn("IdRewardedInterstitial", &IDs::IdRewardedInterstitial);
            fn("IdAppOpen", &IDs::IdAppOpen);
        }
    };

    // Wired with the scene.
    Admob_BannerAds* banner = nullptr;
    Admob_InterstitialAds* interstitial = nullptr;
    Admob_Rewarded* rewarded = nullptr;
    Admob_AppOpen* appopen = nullptr;
    bool isInit = false;  // the SDK has started; loads are ignored before
    IDs RealIds;

    AdmobManager();
    static void describe(qb::FieldList<AdmobManager>& f);

    // All but IdRewardedInterstitial, which keeps its preset.
    void takeIds(const MyData& record) override;
    // Starts the SDK; once it has started: the banner as banner provider, the first interstitial
    // and rewarded loads, and the app-open ads.
    void initAdmob(bool isBanner);
    void Onclick_ShowInterstitial() { ShowInterstitial(); }
    void Onclick_ShowRewarded() { ShowRewarded(); }

    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void LoadBanner() override;
    void otherBannerShown() override;
    // Its app-open ads release the splash.
    bool releasesSplash() const override { return appopen != nullptr; }

    // For the ad kinds' components.
    using AdNetwork::mediation;
    // The SDK, or null in a game assembled without it.
    qb::admob::AdmobSdk* sdk() const;
    // The admob banner came up: the other networks take theirs down.
    void bannerShown() { hideOtherBanners(); }

  protected:
    void startSDK(bool isBanner) override { initAdmob(isBanner); }
};

template <>
struct qb::FieldCodec<AdmobManager::IDs> : qb::TextRecord<AdmobManager::IDs> {};
