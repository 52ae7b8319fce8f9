// DesktopAnalytics: the analytics SDKs on the desktop: nothing is sent; the dependency check
// reports after a delay on a worker thread, as its profile says.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace qb {

class Trace;

class DesktopAnalytics final : public Analytics {
  public:
    // How the dependency check behaves: the status it reports ("Available" or the name of a
    // failure), after how many seconds of real time, or never. With no delay the worker has
    // reported by the time checkAndFixDependencies returns.
    struct Profile {
        double delaySeconds = 0;
        std::string status = "Available";
        bool neverFinishes = false;
    };

    // trace, when given, receives "analytics_start" for each start of the second SDK.
    explicit DesktopAnalytics(Profile profile, Trace* trace = nullptr);
    // Wakes and joins the workers; checks still waiting never report.
    ~DesktopAnalytics() override;
    DesktopAnalytics(const DesktopAnalytics&) = delete;
    DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

    DependencyCheck checkAndFixDependencies(DependencyCheck::Continuation continuation) override;
    void setCollectionEnabled(bool enabled) override { collection_ = enabled; }
    bool collectionEnabled() const override { return collection_; }
    void startSecond() override;
    bool runsOnIos() const override { return false; }

    int secondStarts() const { return secondStarts_; }

  private:
    const Profile profile_;
    Trace* trace_;
    std::atomic<bool> collection_ = false;
    int secondStarts_ = 0;  // main thread only

    std::mutex mutex_;  // guards stopping_
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace qb
