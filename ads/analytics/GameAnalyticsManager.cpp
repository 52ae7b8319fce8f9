// GameAnalyticsManager: the start on the first frame outside iOS, and the four answers.
#include "ads/analytics/GameAnalyticsManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"

// Starts the second analytics SDK through startSdk(), reached by two routes. Off iOS, start()
// calls it directly; on iOS, start() leaves it to the four listener methods, registered here by
// name.
QB_REGISTER_COMPONENT(GameAnalyticsManager);

void GameAnalyticsManager::describe(qb::FieldList<GameAnalyticsManager>& f) {
    f.method("GameAnalyticsATTListenerNotDetermined",
             &GameAnalyticsManager::GameAnalyticsATTListenerNotDetermined)
        .method("GameAnalyticsATTListenerRestricted",
                &GameAnalyticsManager::GameAnalyticsATTListenerRestricted)
        .method("GameAnalyticsATTListenerDenied",
                &GameAnalyticsManager::GameAnalyticsATTListenerDenied)
        .method("GameAnalyticsATTListenerAuthorized",
                &GameAnalyticsManager::GameAnalyticsATTListenerAuthorized);
}

void GameAnalyticsManager::start() {
    const qb::Analytics* analytics = engine().service<qb::Analytics>();
    // With no analytics service neither route does anything: this test skips the call, and
    // startSdk() looks the service up again for itself.
    if (analytics && !analytics->runsOnIos()) startSdk();
}

void GameAnalyticsManager::startSdk() {
    if (qb::Analytics* analytics = engine().service<qb::Analytics>()) analytics->startSecond();
}
