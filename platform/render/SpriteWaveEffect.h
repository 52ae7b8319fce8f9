// SpriteWaveEffect: sways its object's sprite sideways in waves running down the picture, as
// far as its wave amount says; switched off, or at amount 0, the sprite is drawn still.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class SpriteWaveEffect : public Component {
  public:
    float waveAmount = 0;  // world units of the widest sway; the one value scenes tween
    float waves = 2;       // wave crests over the sprite's height
    float speed = 0.5f;    // crests passing a point each second, in game time
    float phase = 0;       // in crests, advanced by update()

    static void describe(FieldList<SpriteWaveEffect>& f);

    // The sideways shift, in world units, of the picture's row at v (0 top, 1 bottom).
    float shiftAt(float v) const;

    void update() override;
};

}  // namespace qb
