// Unity_Inter: keeps one unity interstitial loaded through the network's mediation service and
// shows it; its load and show are timed sequences that wait for the SDK's tasks.
#pragma once

#include <memory>

#include "platform/ads/UnitySdk.h"
#include "platform/core/ComponentRegistry.h"

class Unity_Inter : public qb::Component {
  public:
    std::unique_ptr<qb::unity::InterstitialAd> interstitialAd;
    bool isloaded = false;
    bool isLoading = false;
    bool isInit = false;  // this component has started the network's services

    static void describe(qb::FieldList<Unity_Inter>& f) {}

    void loadInterstitial() { startSequence(loading(), "Unity_Inter.loading"); }
    void ShowInterstitial();

  private:
    qb::Sequence loading();
    qb::Sequence showing();
    void OnLoaded();
    void OnFailedToLoad();
    void OnShowed();
    void OnFailedToShow();
    void OnClosed();
};
