// Admob_Rewarded: idle, loading, loaded; a close or a failed show starts over.
#include "ads/admob/Admob_Rewarded.h"

#include "ads/admob/AdmobManager.h"
#include "platform/core/Engine.h"

// Three flags carry the state: loading, loaded, and reward earned in this showing. A show request
// either presents the loaded ad or starts a load and passes the request to mediation. While an ad
// is up, fullScreenOpening and fullScreenClosed bracket it, and the close event reports an earned
// reward and starts the next load.
QB_REGISTER_COMPONENT(Admob_Rewarded);

void Admob_Rewarded::RequestRewarded() {
    AdmobManager* admob = AdmobManager::manager;
    if (!admob || !admob->isInit || isLoadingRewarded) return;
    isLoadingRewarded = true;
    // The new ad replaces the old one below, so neither a loaded state nor an earned reward may
    // carry over.
    isLoadedReward = IsRewardSeenCoomplete = false;
    rewarded_view = admob->sdk()->createRewarded(admob->RealIds.IdRewarded);
    auto& events = rewarded_view->events;
    events.loaded = [this] { OnLoaded(); };
    events.failedToLoad = [this](const qb::admob::AdError&) { OnFailedToLoad(); };
    events.failedToShow = [this](const qb::admob::AdError&) { OnFailedToShow(); };
    events.earnedReward = [this](const qb::admob::Reward&) { OnEarned(); };
    events.closed = [this] { OnClosed(); };
    rewarded_view->load();
}

void Admob_Rewarded::ShowRewarded() {
    AdmobManager* admob = AdmobManager::manager;
    if (!admob) return;
    if (isLoadedReward) {
        // Cleared for each showing, so only a reward earned in this one counts at the close.
        IsRewardSeenCoomplete = false;
        admob->fullScreenOpening();
        rewarded_view->show();
        return;
    }
    // Unlike the interstitial, the load starts before the request is handed on.
    if (!isLoadingRewarded) RequestRewarded();
    // With the load already marked running, a chain that comes back to this network starts no
    // second one.
    admob->mediation().modeCheck_andShow_Rewarded();
}

void Admob_Rewarded::OnLoaded() {
    isLoadingRewarded = false;
    isLoadedReward = true;
    engine().log().write("Admob Reward Loaded");
}

void Admob_Rewarded::OnFailedToLoad() {
    isLoadingRewarded = isLoadedReward = false;
    engine().log().write("Admob Reward Failed to Load");
}

void Admob_Rewarded::OnFailedToShow() {
    AdmobManager::manager->fullScreenClosed();
    // No load starts here; the next ShowRewarded finds both flags false and requests one.
    isLoadingRewarded = isLoadedReward = false;
    engine().log().write("Admob Reward Failed to show");
}

void Admob_Rewarded::OnEarned() {
    IsRewardSeenCoomplete = true;
    engine().log().write("Admob Reward Earned");
}

void Admob_Rewarded::OnClosed() {
    AdmobManager::manager->fullScreenClosed();
    // Copied now because RequestRewarded() below clears the flag.
    const bool earned = IsRewardSeenCoomplete;
    isLoadingRewarded = isLoadedReward = false;
    // The report is only scheduled here: the next load is requested first and OnSuccess runs 0.2 s
    // after the close. Closing without a reward schedules nothing.
    if (earned) invoke([this] { OnSuccess(); }, kSuccessDelay);
    RequestRewarded();
    engine().log().write("Admob Reward Closed");
}

void Admob_Rewarded::OnSuccess() {
    // Checked again because the call comes after a delay, when the manager may be gone.
    if (AdmobManager::manager) AdmobManager::manager->mediation().OnRewardSuccess();
}
