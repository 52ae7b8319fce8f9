// GameAnalyticsManager: starts the second analytics SDK: on the first frame, or on iOS from the
// player's tracking-permission answer.
#pragma once

#include "platform/core/ComponentRegistry.h"

class GameAnalyticsManager : public qb::Component {
  public:
    static void describe(qb::FieldList<GameAnalyticsManager>& f);

    void start() override;

    // The SDK's tracking-permission listener: every answer starts the SDK.
    void GameAnalyticsATTListenerNotDetermined() { startSdk(); }
    void GameAnalyticsATTListenerRestricted() { startSdk(); }
    void GameAnalyticsATTListenerDenied() { startSdk(); }
    void GameAnalyticsATTListenerAuthorized() { startSdk(); }

  private:
    void startSdk();
};
