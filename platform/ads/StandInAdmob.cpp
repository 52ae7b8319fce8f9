// StandInAdmob: each admob object over the stand-in's requests, shows and banners.
#include "platform/ads/StandInAdmob.h"

#include "platform/ads/StandInObject.h"

namespace qb::admob {

namespace {

// Plays admob's ads by turning each load or show into a call on the shared StandInAds. An object
// passes its alive token along as a weak pointer; the worker draws the outcome, and the callback
// runs on the main thread only while that token lives, which is why callbacks may capture this.
// Banners, interstitials and rewarded ads are created first and loaded later, while rewarded
// interstitials and app-open ads reach their callback already loaded. The full-screen classes keep
// a flag that turns a show without a fresh ad into a refusal.
constexpr const char* kNetwork = "admob";
constexpr const char* kNotReady = "The ad is not ready to be shown";

Reward rewardOf(const AdProfile::Reward& r) {
    return {r.type, r.amount};
}

using standin::Lifetime;
using standin::raise;

// Being on screen takes a finished load and no hide() in force, in either order: hide() before the
// load ends makes the banner arrive hidden, and show() before then only clears that wish.
class Banner final : public BannerView, Lifetime {
  public:
    explicit Banner(StandInAds& ads) : ads_(ads), id_(ads.addBanner(kNetwork)) {}
    ~Banner() override { destroy(); }

    void load() override {
        if (destroyed_) return;
        ads_.request(kNetwork, AdKind::Banner, alive, [this](const StandInAds::Result& result) {
            if (!result.ok) return raise(events.failedToLoad, AdError{result.error});
            loaded_ = true;
            // Comes before the handler, which may destroy this banner.
            ads_.setBannerShown(id_, !hidden_);
            raise(events.loaded);
        });
    }
    void destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        // Expires the weak pointer held by a load still under way, so its result is dropped.
        alive.reset();
        ads_.removeBanner(id_);
    }
    void hide() override {
        hidden_ = true;
        ads_.setBannerShown(id_, false);
    }
    void show() override {
        hidden_ = false;
        if (loaded_) ads_.setBannerShown(id_, true);
    }

  private:
    StandInAds& ads_;
    const int id_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

// The interstitial and the rewarded ad: loaded once, shown once.
template <class Base, AdKind kKind>
class FullScreen final : public Base, Lifetime {
  public:
    explicit FullScreen(StandInAds& ads) : ads_(ads) {}

    void load() override {
        ads_.request(kNetwork, kKind, alive, [this](const StandInAds::Result& result) {
            if (!result.ok) return raise(this->events.failedToLoad, AdError{result.error});
            loaded_ = true;
            raise(this->events.loaded);
        });
    }
    void show() override {
        StandInAds::ShowEvents shown;
        // A show that fails leaves the ad to be shown again.
        shown.presented = [this] { loaded_ = false; };
        shown.failed = [this](const StandInAds::Result& r) {
            raise(this->events.failedToShow, AdError{r.error});
        };
        shown.closed = [this] { raise(this->events.closed); };
        if constexpr (kKind == AdKind::Rewarded)
            shown.earned = [this](const AdProfile::Reward& r) {
                raise(this->events.earnedReward, rewardOf(r));
            };
        std::optional<StandInAds::Result> refusal;
        // Even a refusal travels through the queue, so failedToShow is raised at a later delivery
        // and not inside show(). Two shows made before the first is presented both pass this test;
        // if the first takes the screen, the second fails there.
        if (!loaded_) refusal = StandInAds::Result{false, kNotReady};
        ads_.show(kNetwork, kKind, alive, std::move(shown), std::move(refusal));
    }

  private:
    StandInAds& ads_;
    bool loaded_ = false;
};

class RewardedInterstitial final : public RewardedInterstitialAd, Lifetime {
  public:
    explicit RewardedInterstitial(StandInAds& ads) : ads_(ads) {}
    void show(std::function<void(const Reward&)> earnedReward) override {
        StandInAds::ShowEvents shown;
        shown.failed = [this](const StandInAds::Result& r) {
            raise(events.failedToPresent, AdError{r.error});
        };
        shown.closed = [this] { raise(events.dismissed); };
        // The handler is kept in the show's events and not in the ad, so it stays whole while it
        // runs even if it destroys the ad.
        shown.earned = [earnedReward = std::move(earnedReward)](const AdProfile::Reward& r) {
            if (earnedReward) earnedReward(rewardOf(r));
        };
        ads_.show(kNetwork, AdKind::RewardedInterstitial, alive, std::move(shown),
                  shown_ ? std::optional<StandInAds::Result>({false, kNotReady}) : std::nullopt);
        // Set at the call and not when the ad is presented, so a second show is refused even if
        // the first one failed.
        shown_ = true;
    }

  private:
    StandInAds& ads_;
    bool shown_ = false;
};

class AppOpen final : public AppOpenAd, Lifetime {
  public:
    explicit AppOpen(StandInAds& ads) : ads_(ads) {}
    void show() override {
        StandInAds::ShowEvents shown;
        shown.presented = [this] { raise(events.presented); };
        shown.failed = [this](const StandInAds::Result& r) {
            raise(events.failedToPresent, AdError{r.error});
        };
        shown.closed = [this] { raise(events.dismissed); };
        ads_.show(kNetwork, AdKind::AppOpen, alive, std::move(shown),
                  shown_ ? std::optional<StandInAds::Result>({false, kNotReady}) : std::nullopt);
        shown_ = true;
    }

  private:
    StandInAds& ads_;
    bool shown_ = false;
};

// A load whose ad arrives through its callback.
template <class Ad, class Made>
AdmobSdk::LoadHandle loadThrough(StandInAds& ads, AdKind kind, AdmobSdk::LoadCallback<Ad> done) {
    // The request gets only a weak pointer to this handle, so the callback comes only while the
    // caller keeps what is returned. The ad that arrives has a lifetime of its own and no longer
    // needs the handle.
    auto handle = std::make_shared<int>(0);
    ads.request(kNetwork, kind, handle,
                [&ads, done = std::move(done)](const StandInAds::Result& result) {
                    if (!result.ok) {
                        // Lives only for this call: done must copy what it wants to keep of the
                        // error.
                        const AdError e{result.error};
                        return done(nullptr, &e);
                    }
                    done(std::make_unique<Made>(ads), nullptr);
                });
    return handle;
}

}  // namespace

// Completion comes after the profile's latency for a start, never inside this call.
void StandInAdmob::initialize(std::function<void()> onComplete) {
    // The start reports a status whatever happens; the game goes on either way.
    ads_.request(kNetwork, AdKind::Start, alive_,
                 [onComplete = std::move(onComplete)](const auto&) { raise(onComplete); });
}

// Unit id, size and position have no effect. Outcomes go by network and kind, so two banners with
// different ids draw from the same sequence.
std::unique_ptr<BannerView> StandInAdmob::createBanner(const std::string&, BannerView::Size,
                                                       BannerView::Position) {
    return std::make_unique<Banner>(ads_);
}

std::unique_ptr<InterstitialAd> StandInAdmob::createInterstitial(const std::string&) {
    return std::make_unique<FullScreen<InterstitialAd, AdKind::Interstitial>>(ads_);
}

std::unique_ptr<RewardedAd> StandInAdmob::createRewarded(const std::string&) {
    return std::make_unique<FullScreen<RewardedAd, AdKind::Rewarded>>(ads_);
}

AdmobSdk::LoadHandle StandInAdmob::loadRewardedInterstitial(
    const std::string&, LoadCallback<RewardedInterstitialAd> done) {
    return loadThrough<RewardedInterstitialAd, RewardedInterstitial>(
        ads_, AdKind::RewardedInterstitial, std::move(done));
}

AdmobSdk::LoadHandle StandInAdmob::loadAppOpen(const std::string&, Orientation,
                                               LoadCallback<AppOpenAd> done) {
    return loadThrough<AppOpenAd, AppOpen>(ads_, AdKind::AppOpen, std::move(done));
}

}  // namespace qb::admob
