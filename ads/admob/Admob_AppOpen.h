// Admob_AppOpen: the admob app-open ad: over the splash right after start-up (which it then
// releases) and on every return to the foreground while no other full-screen ad is up.
#pragma once

#include <memory>

#include "ads/AdPolicy.h"
#include "platform/ads/AdmobSdk.h"
#include "platform/core/ComponentRegistry.h"

class Admob_AppOpen : public qb::Component {
  public:
    // With the build setting QB_POLICY_SAFE_ADS, the first launch shows no app-open ad before
    // its first level: the splash moves on and the ad waits for a return to the foreground.
    static inline bool safeAdsPolicy = kPolicySafeAds;

    bool isInit = false;
    bool canshowAppOpen = true;  // the gate: no other full-screen ad is up
    bool isShowingAd = false;
    bool IsAdAvailable = false;
    bool isloadingAppopen = false;
    bool isSeenOnOpen = false;  // the opening's show check has happened

    static void describe(qb::FieldList<Admob_AppOpen>& f);

    void initAppOpen();
    void LoadAdAppOpen();
    // Shows the waiting ad when nothing keeps it back; true when it was shown.
    bool ShowAdIfAvailable();
    void OnAppStateChanged(qb::AppState state);

    void awake() override;

  private:
    void OnLoaded(std::unique_ptr<qb::admob::AppOpenAd> ad, const qb::admob::AdError* error);
    void OnPresented();
    void OnDismissed();
    void OnFailedToPresent();

    std::unique_ptr<qb::admob::AppOpenAd> appopen;
    qb::admob::AdmobSdk::LoadHandle loading_;
    qb::AppStateNotifier::Subscription appState_;
    bool firstLaunch_ = false;  // no level had been stored when the game started
};
