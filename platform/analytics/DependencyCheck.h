// DependencyCheck: an analytics dependency check in flight; its continuation runs at most once, on
// the SDK's worker thread, and never after the check has been dropped.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace qb {

class DependencyCheck {
  public:
    // "Available", or the name of the reason why the SDK cannot run.
    struct Status {
        std::string name;
        bool available() const { return name == "Available"; }
    };
    using Continuation = std::function<void(const Status&)>;

    DependencyCheck() = default;
    explicit DependencyCheck(Continuation continuation);
    // Dropping a check waits for a continuation that is running, then keeps it from running.
    ~DependencyCheck() { drop(); }
    DependencyCheck(DependencyCheck&&) noexcept = default;
    DependencyCheck& operator=(DependencyCheck&& other) noexcept;
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;

    void drop();
    // The SDK's side, called once from its worker thread: runs the continuation unless dropped.
    // The returned function keeps only the shared state alive, never the check itself.
    std::function<void(const Status&)> finisher() const;

  private:
    struct State {
        std::mutex mutex;
        Continuation continuation;  // emptied once it ran or the check was dropped
    };
    std::shared_ptr<State> state_;
};

}  // namespace qb
