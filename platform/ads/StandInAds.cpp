// StandInAds: a worker that draws outcomes in due order, and the screen and banners on the main
// thread.
#include "platform/ads/StandInAds.h"

#include <algorithm>

#include "platform/ads/SdkEventQueue.h"
#include "platform/base/Trace.h"

namespace qb {

namespace {

// Frame times are sums of steps: 30 steps of 1/60 fall short of 0.5 by a rounding error.
constexpr double kEpsilon = 1e-9;

}  // namespace

StandInAds::StandInAds(AdProfile profile, SdkEventQueue& queue, Viewer viewer, Trace* trace)
    : profile_(std::move(profile)), queue_(queue), viewer_(viewer), trace_(trace) {
    // Started in the body, when all the members the worker reads have been initialized.
    worker_ = std::thread([this] { work(); });
}

StandInAds::~StandInAds() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void StandInAds::submit(double due, std::function<void()> run) {
    std::lock_guard lock(mutex_);
    // The running number breaks ties: jobs due at the same time run in the order they were
    // submitted, which keeps a reward ahead of the close that follows it.
    jobs_.push({due, nextOrder_++, std::move(run)});
}

void StandInAds::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The rounds are compared instead of trusting the wake-up, so a round asked before the
        // worker first gets here is still answered.
        wake_.wait(lock, [this] { return stopping_ || answered_ != asked_; });
        if (stopping_) return;
        while (!jobs_.empty() && jobs_.top().due <= workerClock_ + kEpsilon) {
            // A copy, because top() gives a const reference that pop() ends.
            const Job job = jobs_.top();
            jobs_.pop();
            // The job draws and posts without the mutex, so submit() is not held up meanwhile. The
            // queue has its own lock.
            lock.unlock();
            job.run();
            lock.lock();
        }
        answered_ = asked_;
        caughtUp_.notify_all();
    }
}

void StandInAds::frameBoundary(double now) {
    // Moves first, so that jobs submitted below are due now and are drawn in this same call.
    now_ = now;
    if (screen_) {
        const AdProfile::Settings& s = profile_.settings(screen_->network, screen_->kind);
        if (screen_->rewarded && !screen_->earned &&
            now - screen_->shownAt >= screen_->rewardSeconds - kEpsilon) {
            screen_->earned = true;
            // Captures copies, since the screen may be taken down before the job runs. With
            // rewardSeconds and viewSeconds both 5, this is submitted before the close below, so
            // the reward is raised first. With viewSeconds 3 the ad closes at 3 and no reward is
            // raised.
            submit(now, [this, network = screen_->network, kind = screen_->kind,
                         alive = screenAlive_, earned = screenEvents_.earned, reward = s.reward] {
                queue_.post([=, this] {
                    if (alive.expired()) return;
                    trace(network, kind, "reward", reward.type);
                    if (earned) earned(reward);
                });
            });
        }
        if (viewer_ == Viewer::Timed && now - screen_->shownAt >= s.viewSeconds - kEpsilon)
            takeDown("viewer");
    }
    // The main thread waits only when something is due, and then for moments: the worker draws
    // and posts, nothing more.
    std::unique_lock lock(mutex_);
    // The lock is taken only after the block above, because submit() locks the same mutex, which
    // is not recursive.
    if (jobs_.empty() || jobs_.top().due > now + kEpsilon) return;
    workerClock_ = now;
    // Waiting for this round to be answered means that the outcomes due by now are in the queue
    // before the caller delivers it.
    const uint64_t round = ++asked_;
    wake_.notify_all();
    caughtUp_.wait(lock, [&] { return answered_ >= round; });
}

StandInAds::Stream& StandInAds::stream(const std::string& network, AdKind kind) {
    auto [it, made] = streams_.try_emplace({network, kind});
    // Seeded once, at first use. With a generator for each pair of network and kind, loads of one
    // pair do not shift the draws of another.
    if (made) it->second.random.seed(profile_.settings(network, kind).seed);
    return it->second;
}

StandInAds::Result StandInAds::drawOutcome(const std::string& network, AdKind kind) {
    const AdProfile::Settings& s = profile_.settings(network, kind);
    Stream& st = stream(network, kind);
    using Kind = AdProfile::Outcome::Kind;
    const Result noFill{false, "No fill"};
    if (!s.outcomes.empty()) {
        // Listed outcomes repeat in a cycle: with three of them, the fourth load has index 3 % 3 =
        // 0 and gets the first again. While a list exists, the random generator and fillRate are
        // not used.
        const AdProfile::Outcome& o = s.outcomes[st.nextOutcome++ % s.outcomes.size()];
        if (o.kind == Kind::Fill) return {};
        if (o.kind == Kind::NoFill) return noFill;
        return {false, o.error, o.kind == Kind::Throw};
    }
    // Keeps the top 24 of the 32 random bits, giving a value from 0 up to but not including 1. So
    // a fillRate of 1 fills each time and a fillRate of 0 never does.
    const double draw = static_cast<double>(st.random() >> 8) / (1 << 24);
    return draw < s.fillRate ? Result{} : noFill;
}

StandInAds::Result StandInAds::drawShow(const std::string& network, AdKind kind) {
    const AdProfile::Settings& s = profile_.settings(network, kind);
    if (s.shows.empty()) return {};
    // Counted apart from the loads, so shows and loads step through their own lists.
    const AdProfile::Show& show = s.shows[stream(network, kind).nextShow++ % s.shows.size()];
    using Kind = AdProfile::Show::Kind;
    if (show.kind == Kind::Ok) return {};
    return {false, show.error, show.kind == Kind::Throw};
}

void StandInAds::trace(const std::string& network, AdKind kind, const char* step,
                       const std::string& detail) {
    if (!trace_) return;
    nlohmann::json fields{{"network", network}, {"kind", adKindName(kind)}, {"step", step}};
    if (!detail.empty()) fields["detail"] = detail;
    trace_->event("ad_sdk", std::move(fields));
}

void StandInAds::request(const std::string& network, AdKind kind, Alive alive, LoadDone done) {
    trace(network, kind, kind == AdKind::Start ? "start" : "load");
    // With now_ at 2 and a latency of 0.5 the job is due at 2.5, and runs at the first frame
    // boundary that reaches it.
    const double due = now_ + profile_.settings(network, kind).latency;
    submit(due, [this, network, kind, alive = std::move(alive), done = std::move(done)] {
        // Drawn even if the object is already gone, so a dropped load still uses up its place in
        // the sequence.
        const Result result = drawOutcome(network, kind);
        queue_.post([=, this] {
            // Tested at delivery, on the thread where the ad objects are used, so the object
            // cannot go away between the test and the call.
            if (alive.expired()) return;
            const bool start = kind == AdKind::Start;
            trace(network, kind,
                  result.ok ? (start ? "started" : "loaded")
                            : (start ? "start_failed" : "load_failed"),
                  result.error);
            done(result);
        });
    });
}

void StandInAds::show(const std::string& network, AdKind kind, Alive alive, ShowEvents events,
                      std::optional<Result> refusal) {
    trace(network, kind, "show");
    submit(now_, [this, network, kind, alive = std::move(alive), events = std::move(events),
                  refusal = std::move(refusal)] {
        // A refusal takes no entry from the profile's list of shows.
        const Result drawn = refusal ? *refusal : drawShow(network, kind);
        queue_.post([=, this] {
            if (alive.expired()) return;
            // Decided here and not on the worker, because screen_ belongs to the main thread and
            // an earlier event of the same delivery may have filled it.
            const Result result =
                drawn.ok && screen_ ? Result{false, "Another ad is on screen"} : drawn;
            if (!result.ok) {
                trace(network, kind, "show_failed", result.error);
                if (events.failed) events.failed(result);
                return;
            }
            putUp(network, kind, alive, events);
        });
    });
}

void StandInAds::putUp(const std::string& network, AdKind kind, const Alive& alive,
                       const ShowEvents& events) {
    const bool rewarded = kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
    // The countdown starts from the last frame boundary, not from the call to show().
    screen_ = Screen{network, kind, now_, profile_.settings(network, kind).rewardSeconds, rewarded};
    screenAlive_ = alive;
    screenEvents_ = events;
    trace(network, kind, "presented");
    if (events.presented) events.presented();
}

void StandInAds::closeScreen() {
    takeDown("player");
}

void StandInAds::takeDown(const char* why) {
    if (!screen_) return;
    // Network, kind and handler are copied out because the screen is cleared below, before the job
    // runs.
    submit(now_, [this, network = screen_->network, kind = screen_->kind, alive = screenAlive_,
                  closed = screenEvents_.closed, why] {
        queue_.post([=, this] {
            if (alive.expired()) return;
            trace(network, kind, "closed", why);
            if (closed) closed();
        });
    });
    // Cleared at once, while the closed event waits for a delivery. A reward not yet earned is
    // lost, since frameBoundary() counts only for an ad on screen.
    screen_.reset();
    screenEvents_ = {};
}

int StandInAds::addBanner(const std::string& network) {
    // Starts hidden. Ids count up and are not reused, so a late call with a removed id matches
    // nothing.
    banners_.push_back({nextBanner_, network, false});
    return nextBanner_++;
}

void StandInAds::setBannerShown(int id, bool shown) {
    for (Banner& b : banners_)
        if (b.id == id && b.shown != shown) {
            // Only a change gets here, so repeated calls add no trace events.
            b.shown = shown;
            trace(b.network, AdKind::Banner, shown ? "banner_shown" : "banner_hidden");
        }
}

void StandInAds::removeBanner(int id) {
    const auto it = std::find_if(banners_.begin(), banners_.end(),
                                 [id](const Banner& b) { return b.id == id; });
    if (it == banners_.end()) return;
    // Traced before the erase, which ends the entry that holds the network name.
    trace(it->network, AdKind::Banner, "banner_destroyed");
    banners_.erase(it);
}

}  // namespace qb
