// Unity_Inter: idle, loading, loaded; a close starts the next load, and a load or show that
// throws returns the component to idle (a throwing load also to uninitialised).
#include "ads/unity/Unity_Inter.h"

#include "ads/unity/UnityAdsManager.h"
#include "ads/unity/UnityTasks.h"
#include "platform/core/Engine.h"

// Runs loading and showing of an interstitial as sequences that wait for SDK tasks, while the ad's
// events move the flags. loading() starts the services if needed, then creates, wires and loads an
// ad; OnLoaded makes it ready for showing(). A request that finds nothing ready goes to mediation.
// The full-screen state opened in showing() is ended by the close or by a failure.
QB_REGISTER_COMPONENT(Unity_Inter);

using unity_tasks::begin;
using unity_tasks::failure;
using unity_tasks::finished;

qb::Sequence Unity_Inter::loading() {
    UnityAdsManager* unity = UnityAdsManager::manager;
    if (!unity || !unity->sdk()) co_return;
    qb::unity::UnitySdk& sdk = *unity->sdk();
    // A failed start leaves isInit clear but does not end the sequence: the load is still tried,
    // and its own failure is handled below.
    if (!isInit) co_await unity_tasks::startServices(sdk, isInit, engine().log());
    // Tested after the wait, because two calls can both be waiting for the services. The first to
    // resume sets isLoading and the second stops here.
    if (isLoading) co_return;
    isloaded = false;
    isLoading = true;
    // Unhooks the old ad, so that a late event from it cannot change the flags of the new one.
    if (interstitialAd) interstitialAd->events = {};
    interstitialAd = sdk.createInterstitial(UnityAdsManager::manager->IdInterstitial);
    auto& events = interstitialAd->events;
    events.loaded = [this] { OnLoaded(); };
    events.failedToLoad = [this](const std::string&) { OnFailedToLoad(); };
    events.showed = [this] { OnShowed(); };
    events.failedToShow = [this](const std::string&) { OnFailedToShow(); };
    events.closed = [this] { OnClosed(); };
    // begin() turns a load() that throws at once into a failed task, so both kinds of failure end
    // in the branch below.
    const qb::unity::Task load = begin([this] { return interstitialAd->load(); });
    co_await finished(load);
    if (const std::optional<std::string> why = failure(load)) {
        // The next load starts the services again.
        isInit = isloaded = isLoading = false;
        engine().log().write("Unity Inter.\n" + *why);
    }
}

void Unity_Inter::ShowInterstitial() {
    AdMediation& mediation = UnityAdsManager::manager->mediation();
    if (!isInit) return mediation.modeCheck_andShow_interstitial();
    if (!isloaded) {
        mediation.modeCheck_andShow_interstitial();
        // Starts after the hand-on, to have an ad ready for a later request; this one is already
        // with mediation.
        if (!isLoading) loadInterstitial();
        return;
    }
    startSequence(showing(), "Unity_Inter.showing");
}

qb::Sequence Unity_Inter::showing() {
    // Announced before show(); the failure branch below takes it back when no ad came up.
    UnityAdsManager::manager->fullScreenOpening();
    const qb::unity::Task show = begin([this] { return interstitialAd->show(); });
    co_await finished(show);
    if (const std::optional<std::string> why = failure(show)) {
        isloaded = isLoading = false;
        // The manager is looked up again, as it may have gone during the wait.
        if (UnityAdsManager* unity = UnityAdsManager::manager) {
            unity->fullScreenClosed();
            // After the request that asked has returned.
            unity->mediation().modeCheck_andShow_interstitial();
        }
        engine().log().write("Unity while showing Intersititial\n" + *why);
    }
}

void Unity_Inter::OnLoaded() {
    isloaded = true;
    isLoading = false;
    engine().log().write("Unity Inter. Loaded");
}

void Unity_Inter::OnFailedToLoad() {
    isloaded = isLoading = false;
    engine().log().write("Unity Inter. Failed to load");
}

void Unity_Inter::OnShowed() {
    engine().log().write("Unity Inter. Ad showing");
}

void Unity_Inter::OnFailedToShow() {
    UnityAdsManager::manager->fullScreenClosed();
    isloaded = isLoading = false;
    engine().log().write("Unity Inter. Failed to Show");
}

void Unity_Inter::OnClosed() {
    UnityAdsManager::manager->fullScreenClosed();
    // Must come before the load, since loading() gives up while isLoading is set.
    isloaded = isLoading = false;
    loadInterstitial();
    engine().log().write("Unity Inter. Ad Closed");
}
