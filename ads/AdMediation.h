// AdMediation: what an ad network adapter reports to the mediation controller.
#pragma once

// Every call comes on the main thread, from the adapter's own calls or from its SDK's events.
class AdMediation {
  public:
    // The network asked to show has no interstitial (or rewarded ad) ready, or its show failed:
    // the next attempt of the request.
    virtual void modeCheck_andShow_interstitial() = 0;
    virtual void modeCheck_andShow_Rewarded() = 0;
    // The network's banner failed to load, or it has no banner of its own: the next provider's.
    virtual void nextProviderLoadBanner() = 0;
    // The player earned the reward of a rewarded ad that has closed.
    virtual void OnRewardSuccess() = 0;
    // A full-screen ad of any network is about to show, and has closed or failed to show; no
    // app-open ad may show in between.
    virtual void fullScreenAdOpening() = 0;
    virtual void fullScreenAdClosed() = 0;

  protected:
    ~AdMediation() = default;
};
