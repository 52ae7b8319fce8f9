// DesktopAnalytics: one worker thread per dependency check, woken early only by destruction.
#include "platform/analytics/DesktopAnalytics.h"

#include <chrono>

#include "platform/base/Trace.h"

namespace qb {

DesktopAnalytics::DesktopAnalytics(Profile profile, Trace* trace)
    : profile_(std::move(profile)), trace_(trace) {}

DesktopAnalytics::~DesktopAnalytics() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

DependencyCheck DesktopAnalytics::checkAndFixDependencies(
    DependencyCheck::Continuation continuation) {
    DependencyCheck check(std::move(continuation));
    workers_.emplace_back([this, finish = check.finisher()] {
        std::unique_lock lock(mutex_);
        const auto stopped = [this] { return stopping_; };
        if (profile_.neverFinishes) {
            wake_.wait(lock, stopped);
            return;
        }
        if (wake_.wait_for(lock, std::chrono::duration<double>(profile_.delaySeconds), stopped))
            return;
        lock.unlock();
        finish({profile_.status});
    });
    // Without a delay the check has finished when this returns: a headless run, far faster than
    // real time, would otherwise see the answer at a game time that depends on the machine.
    if (profile_.delaySeconds <= 0 && !profile_.neverFinishes) {
        workers_.back().join();
        workers_.pop_back();
    }
    return check;
}

void DesktopAnalytics::startSecond() {
    ++secondStarts_;
    if (trace_) trace_->event("analytics_start", {{"sdk", "second"}});
}

}  // namespace qb
