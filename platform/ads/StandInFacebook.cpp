// StandInFacebook: each facebook object over the stand-in's requests, shows and banners.
#include "platform/ads/StandInFacebook.h"

#include "platform/ads/StandInObject.h"

namespace qb::facebook {

namespace {

// Plays facebook's ads over the shared StandInAds, with results coming back as events at a later
// delivery. Loading sets a flag that showing needs, and disposing resets the alive token, which
// silences events still on their way. Unlike a request, the refusal of a show is immediate: show()
// returns false and nothing is submitted.
constexpr const char* kNetwork = "facebook";

using standin::Lifetime;
using standin::raise;

// A finished load does not put the banner up; showAtBottom() must follow it. A call made before
// the load ends does nothing and is not remembered.
class View final : public AdView, Lifetime {
  public:
    explicit View(StandInAds& ads) : ads_(ads), id_(ads.addBanner(kNetwork)) {}
    ~View() override { dispose(); }

    void load() override {
        if (disposed_) return;
        ads_.request(kNetwork, AdKind::Banner, alive, [this](const StandInAds::Result& r) {
            if (!r.ok) return raise(events.didFail, r.error);
            loaded_ = true;
            raise(events.didLoad);
        });
    }
    void showAtBottom() override {
        if (loaded_ && !disposed_) ads_.setBannerShown(id_, true);
    }
    void dispose() override {
        if (disposed_) return;
        disposed_ = true;
        // Drops the result of a load still under way. The flag above makes a second dispose(),
        // such as the destructor's, do nothing.
        alive.reset();
        ads_.removeBanner(id_);
    }

  private:
    StandInAds& ads_;
    const int id_;
    bool loaded_ = false, disposed_ = false;
};

// The interstitial and the rewarded video: loaded once, shown once.
template <class Base, AdKind kKind>
class FullScreen final : public Base, Lifetime {
  public:
    explicit FullScreen(StandInAds& ads) : ads_(ads) {}

    void load() override {
        if (!alive) return;
        ads_.request(kNetwork, kKind, alive, [this](const StandInAds::Result& r) {
            if (!r.ok) return raise(this->events.didFail, r.error);
            loaded_ = true;
            raise(this->events.didLoad);
        });
    }
    bool show() override {
        if (!loaded_ || !alive) return false;
        // Used up by the call itself, so even a show that fails later needs a new load.
        loaded_ = false;
        StandInAds::ShowEvents shown;
        // The network has no show failure of its own: a failed show closes at once.
        shown.failed = [this](const StandInAds::Result&) { raise(this->events.didClose); };
        shown.closed = [this] { raise(this->events.didClose); };
        if constexpr (kKind == AdKind::Rewarded)
            shown.earned = [this](const AdProfile::Reward&) { raise(this->events.didSucceed); };
        ads_.show(kNetwork, kKind, alive, std::move(shown));
        // True means the show was submitted, not that the ad appeared; a later failure arrives as
        // didClose without didSucceed.
        return true;
    }
    // An ad already on screen stays until it is closed, but raises nothing more. Later calls to
    // load() and show() find the token empty and do nothing.
    void dispose() override { alive.reset(); }

  private:
    StandInAds& ads_;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<AdView> StandInFacebook::createAdView(const std::string&, AdView::Size) {
    return std::make_unique<View>(ads_);
}

std::unique_ptr<InterstitialAd> StandInFacebook::createInterstitial(const std::string&) {
    return std::make_unique<FullScreen<InterstitialAd, AdKind::Interstitial>>(ads_);
}

std::unique_ptr<RewardedVideoAd> StandInFacebook::createRewardedVideo(const std::string&) {
    return std::make_unique<FullScreen<RewardedVideoAd, AdKind::Rewarded>>(ads_);
}

}  // namespace qb::facebook
