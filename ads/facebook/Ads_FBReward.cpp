// Ads_FBReward: idle, loading, loaded; each load makes a new ad object, a close starts the next.
#include "ads/facebook/Ads_FBReward.h"

#include "ads/facebook/FBAdsManager.h"
#include "platform/core/Engine.h"

// Serves rewarded video requests from an ad loaded in advance and reports to mediation after the
// close. LoadRewardedVideo wires the callbacks that move the flags; ShowRewardedVideo reads
// isLoaded to choose between showing and handing on. OnClosed ends the full-screen state,
// schedules OnSuccess and loads the next ad.
QB_REGISTER_COMPONENT(Ads_FBReward);

void Ads_FBReward::describe(qb::FieldList<Ads_FBReward>& f) {
    f("isRewardSuccess", &Ads_FBReward::isRewardSuccess);
}

void Ads_FBReward::LoadRewardedVideo() {
    FBAdsManager* fb = FBAdsManager::manager;
    if (!fb || !fb->sdk() || isLoading) return;
    isLoaded = false;
    isLoading = true;
    // Belongs to the ad being replaced, so it starts again at false with the new one.
    isRewardSuccess = false;
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd = fb->sdk()->createRewardedVideo(fb->IdRewarded);
    engine().log().write("FB_RV:" + fb->IdRewarded);
    auto& events = rewardedVideoAd->events;
    events.didLoad = [this] { OnLoaded(); };
    events.didFail = [this](const std::string& error) { OnFailed(error); };
    // Validation has an event of its own, apart from the close; it records the flag and reports
    // nothing to mediation.
    events.didSucceed = [this] { OnValidated(); };
    events.didClose = [this] { OnClosed(); };
    rewardedVideoAd->load();
}

void Ads_FBReward::ShowRewardedVideo() {
    FBAdsManager* fb = FBAdsManager::manager;
    if (!fb) return;
    if (isLoaded) {
        fb->fullScreenOpening();
        rewardedVideoAd->show();
        return;
    }
    engine().log().write("Facebook Ad not loaded. Click load to request an ad.");
    // Unlike the interstitial, the load starts before the request is handed on.
    if (!isLoading) LoadRewardedVideo();
    fb->mediation().modeCheck_andShow_Rewarded();
}

void Ads_FBReward::OnLoaded() {
    engine().log().write("Facebook RewardedVideo ad loaded.");
    isLoaded = true;
    isLoading = false;
}

void Ads_FBReward::OnFailed(const std::string& error) {
    engine().log().write("Facebook RewardedVideo ad failed to load with error: " + error);
    isLoaded = isLoading = false;
}

void Ads_FBReward::OnValidated() {
    engine().log().write("Facebook Rewarded video ad validated by server");
    isRewardSuccess = true;
}

void Ads_FBReward::OnClosed() {
    engine().log().write("Facebook Rewarded video ad did close.");
    FBAdsManager::manager->fullScreenClosed();
    isLoaded = isLoading = false;
    // Whether or not the reward was validated: the hint opens either way.
    invoke([this] { OnSuccess(); }, kSuccessDelay);
    // This load clears isRewardSuccess at once, while OnSuccess is still waiting out its 0.2 s, so
    // OnSuccess cannot learn from the flag how the closed ad ended.
    LoadRewardedVideo();
}

void Ads_FBReward::OnSuccess() {
    // The manager is checked again because this runs some time after the close.
    if (FBAdsManager::manager) FBAdsManager::manager->mediation().OnRewardSuccess();
}
