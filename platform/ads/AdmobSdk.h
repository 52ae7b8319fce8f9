// AdmobSdk: what the game uses of the admob network SDK: its start, a banner view, interstitial,
// rewarded, rewarded interstitial and app-open ads, and the app-state notifier.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AppState.h"

namespace qb::admob {

struct AdError {
    std::string message;
};
struct Reward {
    std::string type;
    double amount = 0;
};

// Handlers are set before load(); the SDK calls them on the main thread. An object that is
// destroyed raises nothing more, and a handler may destroy the object that raised it.
class BannerView {
  public:
    enum class Size { AnchoredAdaptiveFullWidth };  // for the current orientation
    enum class Position { Bottom };
    struct Events {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
    };
    Events events;

    virtual ~BannerView() = default;
    virtual void load() = 0;  // a plain request: no targeting, keywords or extras
    virtual void destroy() = 0;
    virtual void hide() = 0;
    virtual void show() = 0;
};

class InterstitialAd {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> closed;
        std::function<void(const AdError&)> failedToShow;
    };
    Events events;

    virtual ~InterstitialAd() = default;
    virtual void load() = 0;
    virtual void show() = 0;
};

class RewardedAd {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void(const AdError&)> failedToShow;
        std::function<void(const Reward&)> earnedReward;
        std::function<void()> closed;
    };
    Events events;

    virtual ~RewardedAd() = default;
    virtual void load() = 0;
    virtual void show() = 0;
};

// Rewarded interstitial and app-open ads arrive loaded through a load callback.
class RewardedInterstitialAd {
  public:
    struct Events {
        std::function<void(const AdError&)> failedToPresent;
        std::function<void()> dismissed;
    };
    Events events;

    virtual ~RewardedInterstitialAd() = default;
    virtual void show(std::function<void(const Reward&)> earnedReward) = 0;
};

class AppOpenAd {
  public:
    struct Events {
        std::function<void()> dismissed;
        std::function<void(const AdError&)> failedToPresent;
        std::function<void()> presented;
    };
    Events events;

    virtual ~AppOpenAd() = default;
    virtual void show() = 0;
};

enum class Orientation { Portrait, Landscape };

class AdmobSdk {
  public:
    // A load in flight: its callback never runs once this is dropped.
    using LoadHandle = std::shared_ptr<const void>;
    template <class Ad>
    using LoadCallback = std::function<void(std::unique_ptr<Ad> ad, const AdError* error)>;

    virtual ~AdmobSdk() = default;

    // The callback comes once the SDK has started (its status says nothing the game reads).
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId,
                                                     BannerView::Size size,
                                                     BannerView::Position position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;
    // Exactly one of ad and error is given.
    virtual LoadHandle loadRewardedInterstitial(const std::string& adUnitId,
                                                LoadCallback<RewardedInterstitialAd> done) = 0;
    virtual LoadHandle loadAppOpen(const std::string& adUnitId, Orientation orientation,
                                   LoadCallback<AppOpenAd> done) = 0;
    virtual AppStateNotifier& appStateNotifier() = 0;
};

}  // namespace qb::admob
