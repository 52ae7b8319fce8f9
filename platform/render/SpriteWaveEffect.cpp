// SpriteWaveEffect: registration and the wave's shape; the sprite renderer on the same object
// draws the picture in strips shifted by it.
#include "platform/render/SpriteWaveEffect.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"

namespace qb {

QB_REGISTER_COMPONENT(SpriteWaveEffect);

void SpriteWaveEffect::describe(FieldList<SpriteWaveEffect>& f) {
    f("waveAmount", &SpriteWaveEffect::waveAmount)("waves", &SpriteWaveEffect::waves);
    f("speed", &SpriteWaveEffect::speed)("phase", &SpriteWaveEffect::phase);
}

float SpriteWaveEffect::shiftAt(float v) const {
    return waveAmount * std::sin(2 * std::numbers::pi_v<float> * (waves * v - phase));
}

void SpriteWaveEffect::update() {
    // Kept within one crest, so a long session never loses the sine's precision.
    phase = std::fmod(phase + speed * static_cast<float>(engine().clock().deltaTime()), 1.f);
}

}  // namespace qb
