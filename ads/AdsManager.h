// AdsManager: the one place the game asks for interstitial and rewarded ads.
#pragma once

#include "ads/AdsFlowData.h"
#include "platform/core/ComponentRegistry.h"

class AdsManager : public qb::Component {
  public:
    static AdsManager* manager;

    bool hasData = false;  // a configuration has been applied and ads are on
    AdsFlowData FlowData;
    int ad_frequency = 0;
    int current_ad_frequency = 0;
    int callbackMode = 0;

    static void describe(qb::FieldList<AdsManager>& f);

    // An interstitial may be due: the frequency countdown runs even while ads are off.
    void Show_Interstitial();
    void Show_RewardedAds(int callback_mode);
    // Starts the ad networks of the provider list once the configuration has switched ads on.
    void initProvider_and_SDKs();

    void awake() override { manager = this; }
    void onDestroy() override;
};
