// UnityTasks: how the unity adapter's timed sequences wait for the SDK's asynchronous tasks.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/ads/UnitySdk.h"
#include "platform/base/Log.h"
#include "platform/time/Sequence.h"

namespace unity_tasks {

// The task that start() returns, or a failed one when start() throws at once (the SDK refuses
// before its services have started): either way the sequence waits, then reads the outcome.
template <class Start>
qb::unity::Task begin(Start&& start) {
    try {
        return start();
    } catch (const std::exception& e) {
        const qb::unity::Task::Source failed;
        failed.fail(e.what());
        return failed.task();
    }
}

// Resumes the awaiting sequence on the main thread once the task has finished, done or failed.
// A factory, so the capturing condition is never a temporary inside the co_await.
inline qb::Wait finished(const qb::unity::Task& task) {
    auto done = [task] { return task.done(); };
    return qb::waitUntil(done);
}

// The exception text of a failed task; nothing for one that finished.
inline std::optional<std::string> failure(const qb::unity::Task& task) {
    try {
        task.get();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// Starts the network's services and waits; isInit is set when they start, and a failure is
// logged and leaves it clear. Each ad kind's component starts them for itself.
qb::Sequence startServices(qb::unity::UnitySdk& sdk, bool& isInit, qb::Log& log);

}  // namespace unity_tasks
