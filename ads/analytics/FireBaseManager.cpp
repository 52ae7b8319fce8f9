// FireBaseManager: the dependency check's continuation and the report of a failed check.
#include "ads/analytics/FireBaseManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"

FireBaseManager* FireBaseManager::manager = nullptr;
QB_REGISTER_COMPONENT(FireBaseManager);

void FireBaseManager::InitFirst() {
    qb::Analytics* analytics = engine().service<qb::Analytics>();
    if (!analytics) {
        engine().log().write("No analytics SDK on this platform: going on without analytics");
        isCalled = true;
        return;
    }
    // Runs on the SDK's worker thread; dropping the check in onDestroy keeps it from outliving us.
    check_ = analytics->checkAndFixDependencies(
        [this, analytics](const qb::DependencyCheck::Status& status) {
            if (status.available()) {
                analytics->setCollectionEnabled(true);
            } else {
                std::lock_guard lock(mutex_);
                failure_ = status.name;
            }
            isCalled = true;
        });
}

void FireBaseManager::update() {
    if (reported_ || !isCalled) return;
    reported_ = true;
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        failure = failure_;
    }
    if (!failure.empty())
        engine().log().write("Could not resolve all Firebase dependencies: " + failure);
}

void FireBaseManager::onDestroy() {
    check_.drop();
    if (manager == this) manager = nullptr;
}
