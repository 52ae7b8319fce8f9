// AppState: the app moving to the background and back to the foreground, as the platform's
// app-state notifier reports it to the ad SDKs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qb {

class SdkEventQueue;

enum class AppState { Foreground, Background };

class AppStateNotifier {
  public:
    using Listener = std::function<void(AppState)>;
    // Listening lasts as long as the subscription is held.
    using Subscription = std::shared_ptr<Listener>;

    explicit AppStateNotifier(SdkEventQueue& queue) : queue_(queue) {}

    // Main thread: the window (focus, minimising) or a script says where the app is now; the
    // state it is already in is no change. Listeners hear of a change at the next frame boundary.
    void report(AppState state);
    AppState state() const { return state_; }
    Subscription subscribe(Listener listener);

  private:
    SdkEventQueue& queue_;
    AppState state_ = AppState::Foreground;
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace qb
