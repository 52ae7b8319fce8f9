// AdLayout: where the stand-in's full-screen ad and banner sit on a screen, shared by the drawing
// and the close button's hit test.
#pragma once

#include <algorithm>

#include "platform/base/Math.h"

namespace qb {

// Screen pixels from the top-left corner, y down (as window events come).
struct AdLayout {
    Rect card;         // the test ad's card
    Rect closeButton;  // inside the card, at its top right
    float bannerHeight;

    static AdLayout of(Vec2 screen) {
        const float unit = std::min(screen.x / 1080.f, screen.y / 1920.f);
        AdLayout l;
        l.card = {screen.x * 0.5f - 450 * unit, screen.y * 0.5f - 560 * unit, 900 * unit,
                  1120 * unit};
        l.closeButton = {l.card.x + l.card.w - 250 * unit, l.card.y + 30 * unit, 220 * unit,
                         110 * unit};
        l.bannerHeight = std::max(50.f, 150 * unit);
        return l;
    }
};

}  // namespace qb
