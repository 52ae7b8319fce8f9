// FacebookSdk: what the game uses of the facebook network SDK: a banner view, an interstitial
// and a rewarded video, each made with a placement id.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qb::facebook {

// Callbacks are set before load(); the SDK calls them on the main thread. A disposed object
// raises nothing more, and a callback may dispose or replace the object that raised it. The
// phone's SDK also wants each object registered with a scene object; the desktop has nothing to
// register with.
class AdView {
  public:
    enum class Size { Height50 };  // the 50-point-high banner
    struct Events {
        std::function<void()> didLoad;
        std::function<void(const std::string& error)> didFail;
    };
    Events events;

    virtual ~AdView() = default;
    virtual void load() = 0;
    virtual void showAtBottom() = 0;  // once loaded
    virtual void dispose() = 0;
};

class InterstitialAd {
  public:
    struct Events {
        std::function<void()> didLoad;
        std::function<void(const std::string& error)> didFail;
        std::function<void()> didClose;
    };
    Events events;

    virtual ~InterstitialAd() = default;
    virtual void load() = 0;
    // False when no ad has loaded; nothing is raised then.
    virtual bool show() = 0;
    virtual void dispose() = 0;
};

class RewardedVideoAd {
  public:
    struct Events {
        std::function<void()> didLoad;
        std::function<void(const std::string& error)> didFail;
        std::function<void()> didClose;
        std::function<void()> didSucceed;  // the reward was validated
    };
    Events events;

    virtual ~RewardedVideoAd() = default;
    virtual void load() = 0;
    virtual bool show() = 0;
    virtual void dispose() = 0;
};

class FacebookSdk {
  public:
    virtual ~FacebookSdk() = default;
    virtual std::unique_ptr<AdView> createAdView(const std::string& placementId,
                                                 AdView::Size size) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& placementId) = 0;
    virtual std::unique_ptr<RewardedVideoAd> createRewardedVideo(
        const std::string& placementId) = 0;
};

}  // namespace qb::facebook
