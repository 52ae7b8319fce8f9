// qimbrel-pictures: rasterises the pictures of the game's first frame (the splash) and of the win
// panel at each screen size given, into the folder the game reads them from, so the splash and
// the first win show without rasterising.
#include <cstdio>
#include <string>

#include "platform/app/GameServices.h"
#include "platform/render/Graphics.h"
#include "platform/render/UiGraphic.h"

// qimbrel-pictures FOLDER WxH...
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "qimbrel-pictures FOLDER WxH...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        qb::GameSetup setup;
        setup.display = qb::GameSetup::Display::Offscreen;
        if (std::sscanf(argv[i], "%dx%d", &setup.screen.width, &setup.screen.height) != 2) {
            std::fprintf(stderr, "qimbrel-pictures: not a size: %s\n", argv[i]);
            return 2;
        }
        qb::Log log;
        log.setQuiet(true);
        qb::Trace trace;
        qb::GameServices services(setup, qb::BuildSettings{}, log, trace);
        qb::Engine& engine = services.engine();
        engine.loadScene(0);
        services.frame(1.0 / 60);
        services.present();
        // The level screen with its win panel up, every part of it shown.
        engine.loadScene(1);
        services.frame(1.0 / 60);
        for (const char* path : {"Canvas/WinPanel", "Canvas/WinsubPanel",
                                 "Canvas/WinsubPanel/Star0", "Canvas/WinsubPanel/Star1",
                                 "Canvas/WinsubPanel/Star2", "Canvas/WinsubPanel/WinParticle"})
            if (qb::GameObject* part = engine.find(path)) {
                part->setActive(true);
                if (auto* graphic = part->getComponent<qb::UiGraphic>()) graphic->tint.a = 1;
            }
        services.frame(1.0 / 60);
        services.present();
        if (!engine.service<qb::Graphics>()->writePictures(argv[1])) {
            std::fprintf(stderr, "qimbrel-pictures: cannot write the pictures into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
