// Admob_AppOpen: one ad loaded at a time; the first shows over the splash, later ones on a return
// to the foreground.
#include "ads/admob/Admob_AppOpen.h"

#include "ads/admob/AdmobManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "shell/SplashScene.h"
#include "shell/StringConstant.h"

QB_REGISTER_COMPONENT(Admob_AppOpen);

void Admob_AppOpen::describe(qb::FieldList<Admob_AppOpen>& f) {
    f("canshowAppOpen", &Admob_AppOpen::canshowAppOpen);
}

void Admob_AppOpen::awake() {
    firstLaunch_ = !engine().prefs().hasKey(StringConstant::CurrentLevel);
}

void Admob_AppOpen::initAppOpen() {
    isInit = true;
    if (AdmobManager::manager)
        if (qb::admob::AdmobSdk* sdk = AdmobManager::manager->sdk())
            appState_ = sdk->appStateNotifier().subscribe(
                [this](qb::AppState state) { OnAppStateChanged(state); });
    LoadAdAppOpen();
}

void Admob_AppOpen::LoadAdAppOpen() {
    if (!isInit) {
        SplashScene::release();
        return;
    }
    if (isloadingAppopen) return;
    isloadingAppopen = true;
    AdmobManager* admob = AdmobManager::manager;
    loading_ = admob->sdk()->loadAppOpen(
        admob->RealIds.IdAppOpen, qb::admob::Orientation::Portrait,
        [this](std::unique_ptr<qb::admob::AppOpenAd> ad, const qb::admob::AdError* error) {
            OnLoaded(std::move(ad), error);
        });
}

void Admob_AppOpen::OnLoaded(std::unique_ptr<qb::admob::AppOpenAd> ad,
                             const qb::admob::AdError* error) {
    if (error) {
        // The load stays marked running, so no other load starts in this run.
        SplashScene::release();
        engine().log().write("AppOpen Failed to load the ad. (reason: " + error->message + ")");
        return;
    }
    engine().log().write("App Open Loaded...");
    appopen = std::move(ad);
    IsAdAvailable = true;
    isloadingAppopen = false;
    if (isSeenOnOpen) return;
    if (safeAdsPolicy && firstLaunch_) {
        isSeenOnOpen = true;
        engine().log().write("App Open kept for a later return: first launch");
        SplashScene::release();
        return;
    }
    // An opening ad that cannot show (another full-screen ad is up) must not hold the splash.
    if (!ShowAdIfAvailable()) SplashScene::release();
}

bool Admob_AppOpen::ShowAdIfAvailable() {
    isSeenOnOpen = true;
    if (!IsAdAvailable || isShowingAd || isloadingAppopen || !canshowAppOpen) return false;
    appopen->events.presented = [this] { OnPresented(); };
    appopen->events.dismissed = [this] { OnDismissed(); };
    appopen->events.failedToPresent = [this](const qb::admob::AdError&) { OnFailedToPresent(); };
    appopen->show();
    return true;
}

void Admob_AppOpen::OnPresented() {
    isloadingAppopen = false;
    isShowingAd = true;
}

void Admob_AppOpen::OnDismissed() {
    SplashScene::release();
    appopen.reset();
    isShowingAd = IsAdAvailable = isloadingAppopen = false;
    LoadAdAppOpen();  // for the next return to the foreground
}

void Admob_AppOpen::OnFailedToPresent() {
    SplashScene::release();
    appopen.reset();
    IsAdAvailable = isloadingAppopen = false;
    LoadAdAppOpen();
}

void Admob_AppOpen::OnAppStateChanged(qb::AppState state) {
    if (state != qb::AppState::Foreground || !isInit) return;
    // A return while the opening ad is still loading over the splash leaves the opening to that
    // ad: it shows when it arrives and its dismissal releases the splash, as at any start.
    if (!isSeenOnOpen && isloadingAppopen) return;
    ShowAdIfAvailable();
}
