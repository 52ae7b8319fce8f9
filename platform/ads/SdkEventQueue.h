// SdkEventQueue: hands the events that ad SDKs raise on their own threads to the main thread at a
// frame boundary.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qb {

class SdkEventQueue {
  public:
    using Event = std::function<void()>;

    // Any thread.
    void post(Event event);
    // Main thread, once per frame before the engine steps: runs the events posted so far in the
    // order they were posted. Events posted while they run wait for the next call.
    void deliver();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Event> posted_;
    std::vector<Event> running_;  // main thread only; kept to reuse its storage
};

}  // namespace qb
