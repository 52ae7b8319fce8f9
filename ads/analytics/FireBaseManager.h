// FireBaseManager: starts the first analytics SDK at launch; the configuration fetch waits for its
// flag.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/analytics/DependencyCheck.h"
#include "platform/core/ComponentRegistry.h"

class FireBaseManager : public qb::Component {
  public:
    static FireBaseManager* manager;

    // The SDK's start has finished, either way; set once, from the SDK's worker thread.
    std::atomic<bool> isCalled = false;

    static void describe(qb::FieldList<FireBaseManager>& f) {}

    // Checks the SDK's dependencies; when they are available, switches collection on.
    void InitFirst();

    void awake() override { manager = this; }
    void start() override { InitFirst(); }
    // The game's log is written on the main thread only: a failed check is reported from here.
    void update() override;
    void onDestroy() override;

  private:
    qb::DependencyCheck check_;
    std::mutex mutex_;     // guards failure_
    std::string failure_;  // the status name of a failed check
    bool reported_ = false;
};
