// SplashScene: the boot scene's splash with its loading bar; moves on to the main scene once
// released.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Image.h"

class SplashScene : public qb::Component {
  public:
    static SplashScene* instance;

    bool canLoadScene = false;
    qb::Image* loadingfill = nullptr;

    static void describe(qb::FieldList<SplashScene>& f);
    // Lets the splash move on, if it is still there.
    static void release();

    qb::Sequence LoadMainScene();

    void awake() override { instance = this; }
    void start() override { startSequence(LoadMainScene(), "LoadMainScene"); }
    void onDestroy() override;
};
