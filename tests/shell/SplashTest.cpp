// Splash tests: the main scene loads at 5 s at the earliest, then on the next half-second check.
#include "GameFixture.h"
#include "shell/SplashScene.h"

class SplashTest : public GameFixture {};

TEST_F(SplashTest, ReleasedEarlyLoadsAtFiveSecondsAndReleasedLateAtTheNextCheck) {
    struct Case {
        double releaseAt;  // < 0: released by the offline configuration at start
        double loadsAt;
    };
    for (const Case& c : {Case{-1, 5.0}, Case{6.2, 6.5}, Case{7.0, 7.0}}) {
        SCOPED_TRACE(c.releaseAt);
        make();
        engine->loadScene(0);
        frame();
        ASSERT_NE(SplashScene::instance, nullptr);
        if (c.releaseAt >= 0) {
            // Hold the splash as a slow configuration fetch would, then release it.
            runFor(0.1);
            SplashScene::instance->canLoadScene = false;
            runFor(c.releaseAt - now());
            SplashScene::release();
        }
        ASSERT_TRUE(runUntil([&] { return engine->sceneIndex() == 1; }, 10));
        // The load happens at the end of the frame whose check saw the flag (frame 0 is the boot).
        EXPECT_NEAR(now(), c.loadsAt + kDt, 1.5 * kDt);
        destroyGame();
        trace.clearRecorded();
    }
}

TEST_F(SplashTest, BarFillsFromTwoToFourSecondsAndOfflineStartIsOneLogLine) {
    make();
    engine->loadScene(0);
    frame();
    qb::Image* bar = SplashScene::instance->loadingfill;
    ASSERT_NE(bar, nullptr);
    runFor(2.0);
    EXPECT_NEAR(bar->fillAmount, 0, 1e-6);
    runFor(2.05);
    EXPECT_NEAR(bar->fillAmount, 1, 1e-6);
    EXPECT_TRUE(log.contains("starting offline with the preset configuration"));
}
