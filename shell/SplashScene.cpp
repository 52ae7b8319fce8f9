// SplashScene: at least 5 s of splash, then a check every 0.5 s.
#include "shell/SplashScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"

// Runs a timed splash whose exit waits for canLoadScene, the flag that release() sets through the
// shared instance pointer.
SplashScene* SplashScene::instance = nullptr;
QB_REGISTER_COMPONENT(SplashScene);

void SplashScene::describe(qb::FieldList<SplashScene>& f) {
    f("canLoadScene", &SplashScene::canLoadScene)("loadingfill", &SplashScene::loadingfill);
}

void SplashScene::release() {
    if (instance) instance->canLoadScene = true;
}

void SplashScene::onDestroy() {
    // A splash destroyed after another has taken over must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

qb::Sequence SplashScene::LoadMainScene() {
    co_await qb::wait(2);
    if (loadingfill) qb::Tweens::field(*loadingfill, loadingfill->fillAmount, 1, 2);
    co_await qb::wait(2.5);
    while (true) {
        // The first check comes at 2 + 2.5 + 0.5 = 5 s.
        co_await qb::wait(0.5);
        if (canLoadScene) {
            engine().loadScene(1);
            co_return;
        }
    }
}
