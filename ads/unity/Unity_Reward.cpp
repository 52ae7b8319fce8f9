// Unity_Reward: idle, loading, loaded; a close starts the next load, and a load or show that
// throws returns the component to idle (a throwing load also to uninitialised).
#include "ads/unity/Unity_Reward.h"

#include "ads/unity/UnityAdsManager.h"
#include "ads/unity/UnityTasks.h"
#include "platform/core/Engine.h"

// Loads and shows a rewarded ad in sequences that wait for SDK tasks, and reports an earned reward
// after the close. Events move the flags between the steps: OnLoaded permits a showing,
// OnUserRewarded notes the reward, and OnClosed turns that note into a delayed OnSuccess. A
// request with no ad ready goes to mediation instead. loading() resets the flags, so whatever
// depends on the last showing must be settled before it runs.
QB_REGISTER_COMPONENT(Unity_Reward);

using unity_tasks::begin;
using unity_tasks::failure;
using unity_tasks::finished;

qb::Sequence Unity_Reward::loading() {
    UnityAdsManager* unity = UnityAdsManager::manager;
    if (!unity || !unity->sdk()) co_return;
    qb::unity::UnitySdk& sdk = *unity->sdk();
    // The services are started once per component; isInit then lets later loads skip the wait
    // until a load task fails.
    if (!isInit) co_await unity_tasks::startServices(sdk, isInit, engine().log());
    // Calls that waited for the services together meet here: one goes on and sets isLoading, the
    // others end.
    if (isLoading) co_return;
    // The reward note is cleared with the old ad, so that it cannot pay for a showing of the next.
    isLoaded = hasReward = false;
    isLoading = true;
    // The replaced ad loses its handlers first; a late userRewarded from it would otherwise set
    // hasReward for the new ad.
    if (rewardedAd) rewardedAd->events = {};
    rewardedAd = sdk.createRewarded(UnityAdsManager::manager->IdRewarded);
    auto& events = rewardedAd->events;
    events.loaded = [this] { OnLoaded(); };
    events.failedToLoad = [this](const std::string&) { OnFailedToLoad(); };
    events.showed = [this] { OnShowed(); };
    events.failedToShow = [this](const std::string&) { OnFailedToShow(); };
    events.userRewarded = [this](const qb::unity::Reward&) { OnUserRewarded(); };
    events.closed = [this] { OnClosed(); };
    const qb::unity::Task load = begin([this] { return rewardedAd->load(); });
    co_await finished(load);
    if (const std::optional<std::string> why = failure(load)) {
        // The next load starts the services again.
        isInit = isLoaded = isLoading = false;
        engine().log().write("Unity Rewarded.\n" + *why);
    }
}

void Unity_Reward::ShowRewarded() {
    AdMediation& mediation = UnityAdsManager::manager->mediation();
    // Hands on without loading; the load below is for a component whose services run but that has
    // no ad.
    if (!isInit) return mediation.modeCheck_andShow_Rewarded();
    if (!isLoaded) {
        mediation.modeCheck_andShow_Rewarded();
        if (!isLoading) loadRewarded();
        return;
    }
    startSequence(showing(), "Unity_Reward.showing");
}

qb::Sequence Unity_Reward::showing() {
    UnityAdsManager::manager->fullScreenOpening();
    // A show() that throws at once becomes a failed task too, so the full-screen state opened
    // above is closed again in one place.
    const qb::unity::Task show = begin([this] { return rewardedAd->show(); });
    co_await finished(show);
    if (const std::optional<std::string> why = failure(show)) {
        UnityAdsManager* unity = UnityAdsManager::manager;
        if (unity) unity->fullScreenClosed();
        isLoaded = isLoading = false;
        // The network's own line, which names the interstitial for both kinds.
        engine().log().write("Unity while showing Intersititial\n" + *why);
        // Comes last, when the flags are already idle, because mediation may lead to another
        // request to this component.
        if (unity) unity->mediation().modeCheck_andShow_Rewarded();
    }
}

void Unity_Reward::OnLoaded() {
    isLoaded = true;
    isLoading = false;
    engine().log().write("Unity Rewarded Loaded");
}

void Unity_Reward::OnFailedToLoad() {
    isLoaded = isLoading = false;
    engine().log().write("Unity Rewarded Failed to load");
}

void Unity_Reward::OnShowed() {
    engine().log().write("Unity Rewarded Ad showing");
}

void Unity_Reward::OnFailedToShow() {
    UnityAdsManager::manager->fullScreenClosed();
    isLoaded = isLoading = false;
    engine().log().write("Unity Rewarded Failed to Show");
}

void Unity_Reward::OnUserRewarded() {
    // Noted, not reported: the report waits for the close, so that it does not arrive while the ad
    // covers the game.
    hasReward = true;
    engine().log().write("Unity Rewarded Success");
}

void Unity_Reward::OnClosed() {
    UnityAdsManager::manager->fullScreenClosed();
    // Read before loadRewarded(), whose sequence clears hasReward. With the reward noted,
    // OnSuccess follows 0.2 s later; a close without it schedules nothing.
    const bool earned = hasReward;
    isLoaded = isLoading = false;
    if (earned) invoke([this] { OnSuccess(); }, kSuccessDelay);
    loadRewarded();
}

void Unity_Reward::OnSuccess() {
    engine().log().write("On Success Unity");
    // The manager may have gone during the delay, so it is checked again.
    if (UnityAdsManager::manager) UnityAdsManager::manager->mediation().OnRewardSuccess();
}
