// Analytics: the two analytics SDKs the game starts at launch: the first one's dependency check and
// collection switch, the second one's start call.
#pragma once

#include "platform/analytics/DependencyCheck.h"

namespace qb {

class Analytics {
  public:
    virtual ~Analytics() = default;

    // First SDK: checks and fixes its dependencies off the main thread. The continuation runs on
    // a worker thread once the check is done, unless the returned check was dropped first.
    virtual DependencyCheck checkAndFixDependencies(DependencyCheck::Continuation continuation) = 0;
    // Collection on the first SDK's default app instance; callable from any thread.
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;

    // Second SDK: its start call, on the main thread.
    virtual void startSecond() = 0;

    // On iOS the second SDK waits for the player's tracking-permission answer.
    virtual bool runsOnIos() const = 0;
};

}  // namespace qb
