// StandInUnity: loads and shows as tasks: an outcome "throw:TEXT" fails the task, "error:TEXT"
// and "fail:TEXT" are reported by event and the task finishes.
#include "platform/ads/StandInUnity.h"

#include "platform/ads/StandInObject.h"

namespace qb::unity {

namespace {

constexpr const char* kNetwork = "unity";

using standin::Lifetime;
using standin::raise;

template <class Base, AdKind kKind>
class FullScreen final : public Base, Lifetime {
  public:
    FullScreen(StandInAds& ads, const StandInUnity& sdk) : ads_(ads), sdk_(sdk) {}

    Task load() override {
        if (!sdk_.servicesStarted()) throw UnityException("Unity services are not initialized");
        const Task::Source source;
        ads_.request(kNetwork, kKind, alive, [this, source](const StandInAds::Result& r) {
            if (r.thrown) return source.fail(r.error);
            // A failed load also clears an ad loaded earlier.
            loaded_ = r.ok;
            source.finish();  // before the handler, which may start the next load
            if (r.ok)
                raise(this->events.loaded);
            else
                raise(this->events.failedToLoad, r.error);
        });
        return source.task();
    }
    Task show() override {
        if (!sdk_.servicesStarted()) throw UnityException("Unity services are not initialized");
        const Task::Source source;
        StandInAds::ShowEvents shown;
        shown.presented = [this] {
            // Cleared only on presentation, so a show that failed can be tried again without a new
            // load.
            loaded_ = false;
            raise(this->events.showed);
        };
        shown.failed = [this, source](const StandInAds::Result& r) {
            if (r.thrown) return source.fail(r.error);
            source.finish();
            raise(this->events.failedToShow, r.error);
        };
        // The show's task finishes here, when the ad closes, and not when it appears.
        shown.closed = [this, source] {
            source.finish();
            raise(this->events.closed);
        };
        if constexpr (kKind == AdKind::Rewarded)
            shown.earned = [this](const AdProfile::Reward& r) {
                raise(this->events.userRewarded, Reward{r.type, r.amount});
            };
        std::optional<StandInAds::Result> refusal;
        // Marked as thrown, so showing an unloaded ad fails the task and failedToShow is not
        // raised.
        if (!loaded_) refusal = StandInAds::Result{false, "The ad is not loaded", true};
        ads_.show(kNetwork, kKind, alive, std::move(shown), std::move(refusal));
        return source.task();
    }

  private:
    StandInAds& ads_;
    // Asked at each call and not at creation, so an ad may be made before services start. The SDK
    // object must outlive its ads.
    const StandInUnity& sdk_;
    bool loaded_ = false;
};

}  // namespace

Task StandInUnity::initializeServices() {
    const Task::Source source;
    ads_.request(kNetwork, AdKind::Start, alive_, [this, source](const StandInAds::Result& r) {
        // A failed start fails the task whether or not the outcome is marked as thrown.
        if (!r.ok) return source.fail(r.error);
        // Set before the task finishes, so whoever waits for it finds the start recorded.
        started_ = true;
        source.finish();
    });
    return source.task();
}

std::unique_ptr<InterstitialAd> StandInUnity::createInterstitial(const std::string&) {
    return std::make_unique<FullScreen<InterstitialAd, AdKind::Interstitial>>(ads_, *this);
}

std::unique_ptr<RewardedAd> StandInUnity::createRewarded(const std::string&) {
    return std::make_unique<FullScreen<RewardedAd, AdKind::Rewarded>>(ads_, *this);
}

}  // namespace qb::unity
