// StandInAds: the desktop stand-in behind every ad network SDK: loads that take time and fill or
// fail as the profile says, full-screen ads that cover the game until closed, and banners.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/AdProfile.h"

namespace qb {

class SdkEventQueue;
class Trace;

// Outcomes are drawn and events raised on the stand-in's worker thread, as a real SDK raises
// them on its own; the queue hands them to the main thread at the frame boundary. Everything
// else is called on the main thread. Times are seconds of the frame clock that frameBoundary()
// is given (real time, which the headless game steps by its fixed frame time).
class StandInAds {
  public:
    // Who closes a full-screen ad: the player with its close button (in a window), or a viewer
    // who keeps it open for the profile's viewSeconds (headless).
    enum class Viewer { Player, Timed };
    // An SDK object's lifetime: its events are dropped once the object is gone.
    using Alive = std::weak_ptr<const void>;
    // A load's, start's or show's outcome.
    struct Result {
        bool ok = true;
        std::string error;    // "No fill" for a load that brought no ad
        bool thrown = false;  // the SDK's task fails with an exception of the error
    };
    using LoadDone = std::function<void(const Result&)>;
    struct ShowEvents {
        std::function<void()> presented;
        std::function<void(const Result&)> failed;
        std::function<void(const AdProfile::Reward&)> earned;  // rewarded kinds only
        std::function<void()> closed;
    };
    // The full-screen ad on screen.
    struct Screen {
        std::string network;
        AdKind kind;
        double shownAt;
        double rewardSeconds;  // the countdown; rewarded kinds only
        bool rewarded;
        bool earned = false;
    };
    struct Banner {
        int id;
        std::string network;
        bool shown;
    };

    StandInAds(AdProfile profile, SdkEventQueue& queue, Viewer viewer, Trace* trace);
    // Stops the worker; outcomes not yet drawn are never raised.
    ~StandInAds();
    StandInAds(const StandInAds&) = delete;
    StandInAds& operator=(const StandInAds&) = delete;

    // A load, or a network's start: the outcome comes after the profile's latency.
    void request(const std::string& network, AdKind kind, Alive alive, LoadDone done);
    // Shows a loaded full-screen ad: it fails with the refusal when one is given (an ad that
    // has not loaded), as the profile's shows say, or when another is on screen; otherwise it
    // covers the game until closed.
    void show(const std::string& network, AdKind kind, Alive alive, ShowEvents events,
              std::optional<Result> refusal = std::nullopt);

    // A banner is a strip at the bottom of the screen while it is shown.
    int addBanner(const std::string& network);
    void setBannerShown(int id, bool shown);
    void removeBanner(int id);
    const std::vector<Banner>& banners() const { return banners_; }

    // Once per frame, before the SDK events are delivered: the screen's countdown and viewer
    // move on to `now`, and the worker raises every outcome due by then.
    void frameBoundary(double now);
    double now() const { return now_; }

    const std::optional<Screen>& screen() const { return screen_; }
    // The player pressed the close button.
    void closeScreen();
    Viewer viewer() const { return viewer_; }
    std::thread::id workerThread() const { return worker_.get_id(); }

  private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> run;  // on the worker
        bool operator>(const Job& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    // What one network's kind has drawn so far; the worker's alone.
    struct Stream {
        size_t nextOutcome = 0, nextShow = 0;
        std::mt19937 random;
    };
    void submit(double due, std::function<void()> run);
    void work();
    Stream& stream(const std::string& network, AdKind kind);
    Result drawOutcome(const std::string& network, AdKind kind);
    Result drawShow(const std::string& network, AdKind kind);
    void trace(const std::string& network, AdKind kind, const char* step,
               const std::string& detail = {});
    // The main-thread side of a show that worked.
    void putUp(const std::string& network, AdKind kind, const Alive& alive,
               const ShowEvents& events);
    void takeDown(const char* why);

    const AdProfile profile_;
    SdkEventQueue& queue_;
    const Viewer viewer_;
    Trace* trace_;
    double now_ = 0;

    std::optional<Screen> screen_;
    Alive screenAlive_;
    ShowEvents screenEvents_;
    std::vector<Banner> banners_;
    int nextBanner_ = 1;

    std::map<std::pair<std::string, AdKind>, Stream> streams_;  // the worker's
    std::mutex mutex_;                                          // guards what follows
    std::condition_variable wake_, caughtUp_;
    std::priority_queue<Job, std::vector<Job>, std::greater<>> jobs_;
    uint64_t nextOrder_ = 0;
    double workerClock_ = 0;
    uint64_t asked_ = 0, answered_ = 0;  // catch-up rounds
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace qb
