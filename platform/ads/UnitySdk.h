// UnitySdk: what the game uses of the unity network SDK: the services start, an interstitial made
// through its mediation service and a rewarded ad, whose loads and shows are asynchronous tasks
// that may fail with an exception.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace qb::unity {

class UnityException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An asynchronous operation. It finishes on the main thread at a frame boundary, done or failed;
// a timed sequence waits for it with co_await qb::waitUntil([t] { return t.done(); }) and then
// calls get(), which throws the task's exception if it failed.
class Task {
    struct State {
        bool done = false;
        std::exception_ptr error;
    };

  public:
    bool done() const { return state_->done; }
    void get() const {
        if (state_->error) std::rethrow_exception(state_->error);
    }

    // The SDK's side: the task it hands out, finished once.
    class Source {
      public:
        Task task() const { return Task(state_); }
        void finish() const { state_->done = true; }
        void fail(const std::string& what) const {
            state_->error = std::make_exception_ptr(UnityException(what));
            state_->done = true;
        }

      private:
        std::shared_ptr<State> state_ = std::make_shared<State>();
    };

  private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Each handler is subscribed by setting it and unsubscribed by clearing it; they are raised on
// the main thread. load() and show() may throw at once (the services have not started).
class InterstitialAd {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> showed;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void()> closed;
    };
    Events events;

    virtual ~InterstitialAd() = default;
    virtual Task load() = 0;
    virtual Task show() = 0;  // with no options; finishes when the ad has closed
};

class RewardedAd {
  public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> showed;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void(const Reward&)> userRewarded;
        std::function<void()> closed;
    };
    Events events;

    virtual ~RewardedAd() = default;
    virtual Task load() = 0;
    virtual Task show() = 0;
};

class UnitySdk {
  public:
    virtual ~UnitySdk() = default;
    virtual Task initializeServices() = 0;
    // Through the network's mediation service.
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;
};

}  // namespace qb::unity
