// TemplateAdsManager: the ad network adapter to copy for a new network; built with the tests, so
// it keeps up with the AdNetwork it implements.
#pragma once

// To add a network: copy this folder to ads/<network>/, rename the class after the network (in
// the name, the key and QB_REGISTER_COMPONENT), add the folder to qb_game in CMakeLists.txt and
// put the component on the boot scene's ad object. The provider key goes into StringConstant.
// Then put the network's SDK calls where the comments in the .cpp say and call the handlers
// below from its events, on the main thread. A network whose SDK needs a start call of its own
// overrides startSDK() and goes on as AdNetwork::startSDK() once the SDK has started.

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"

class TemplateAdsManager : public AdNetworkRoot<TemplateAdsManager> {
  public:
    enum class Kind { Interstitial, Rewarded };
    // One full-screen ad: idle, loading, or loaded (waiting to show).
    struct FullScreenAd {
        bool isLoading = false, isLoaded = false;
    };

    std::string IdBanner, IdInterstitial, IdRewarded;  // preset with the scene
    FullScreenAd interstitial, rewarded;
    bool isRewardEarned = false;  // during the current showing of the rewarded ad
    bool isBannerShown = false;

    TemplateAdsManager();
    static void describe(qb::FieldList<TemplateAdsManager>& f);

    void takeIds(const MyData& record) override;
    void LoadInterstitial() override { load(Kind::Interstitial); }
    void LoadRewarded() override { load(Kind::Rewarded); }
    void ShowInterstitial() override { show(Kind::Interstitial); }
    void ShowRewarded() override { show(Kind::Rewarded); }
    void LoadBanner() override;
    void otherBannerShown() override;

    // The SDK's events.
    void onAdLoaded(Kind kind);
    void onAdFailedToLoad(Kind kind);
    void onAdFailedToShow(Kind kind);
    void onAdClosed(Kind kind);
    void onRewardEarned() { isRewardEarned = true; }
    void onBannerLoaded();
    void onBannerFailedToLoad() { mediation().nextProviderLoadBanner(); }

  private:
    FullScreenAd& state(Kind kind) { return kind == Kind::Interstitial ? interstitial : rewarded; }
    void load(Kind kind);
    void show(Kind kind);
    void handOn(Kind kind);
};
