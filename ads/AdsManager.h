// AdsManager: the one place the game asks for interstitial and rewarded ads; it starts the networks
// of the provider list, tries them in turn for each request and passes the bottom banner down the
// list.
#pragma once

#include <string>
#include <vector>

#include "ads/AdMediation.h"
#include "ads/AdsFlowData.h"
#include "platform/core/ComponentRegistry.h"

class AdNetwork;

class AdsManager : public qb::Component, public AdMediation {
  public:
    static AdsManager* manager;

    bool hasData = false;  // a configuration has been applied and ads are on
    AdsFlowData FlowData;
    int ad_frequency = 0;
    int current_ad_frequency = 0;  // countdown to the next interstitial
    int callbackMode = 0;          // what the current rewarded request is for; 1 is the hint
    // The provider key the next attempt of each kind asks, and its index in AdsSequence.
    std::string currentAdProvider_reward;
    std::string currentAdProvider_interstitial;
    int currentAPIndex_reward = 0;
    int currentAPIndex_interstitial = 0;
    int bannerproviderCounter = 0;         // the next banner provider to fall through to
    int bannerStartIndex = 0;              // the provider that shows the banner first
    std::vector<std::string> AdsSequence;  // FlowData.AdsSequence split at its commas
    // Attempts made for the current request of each kind.
    int checkcounter_Reward = 0;
    int checkcounter_Interstitial = 0;

    static void describe(qb::FieldList<AdsManager>& f);

    // An interstitial may be due: the frequency countdown runs even while ads are off.
    void Show_Interstitial();
    // A rewarded ad, every time; the caller does not wait for it.
    void Show_RewardedAds(int callback_mode);
    // Starts the ad networks of the provider list once the configuration has switched ads on, and
    // releases the splash unless a started network shows an ad over it first.
    void initProvider_and_SDKs();

    // What the networks report.
    void modeCheck_andShow_interstitial() override;
    void modeCheck_andShow_Rewarded() override;
    void nextProviderLoadBanner() override;
    void OnRewardSuccess() override;
    void fullScreenAdOpening() override { fullScreenAdShowing_ = true; }
    void fullScreenAdClosed() override { fullScreenAdShowing_ = false; }
    // Between a network's fullScreenAdOpening() and fullScreenAdClosed().
    bool fullScreenAdShowing() const { return fullScreenAdShowing_; }

    void awake() override { manager = this; }
    void onDestroy() override;

  private:
    // One kind of full-screen request: its position in the list and its attempt counter.
    struct Chain {
        const char* kind;
        std::string& provider;
        int& index;
        int& attempts;
        void (AdNetwork::*show)();
    };
    Chain interstitial();
    Chain rewarded();
    // The request's first attempt; in Sequence mode it starts from the head of the list.
    void request(Chain chain);
    // One attempt: the current provider is asked, after the position has moved past it.
    void attempt(Chain chain);
    // The network of a provider key; one the game lacks is added as a network without ads.
    AdNetwork& network(const std::string& key);

    bool fullScreenAdShowing_ = false;
};

// A component a scene may bind buttons to; none of its operations does anything.
class MainAdController : public qb::Component {
  public:
    static void describe(qb::FieldList<MainAdController>& f);

    void ShowBanner() {}
    void ShowInter() {}
    void ShowReward() {}
};
