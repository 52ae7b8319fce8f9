// Pose: the animated values of one object at one moment, and which of them are set.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Math.h"

namespace qb {

class GameObject;

struct Pose {
    enum Channel : uint8_t { Position = 1, Rotation = 2, Scale = 4, Alpha = 8, Sprite = 16 };

    Vec2 position{};     // local position; a UI element's anchored position
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    float alpha = 1;
    std::string sprite;  // path under assets/
    uint8_t channels = 0;

    bool has(Channel c) const { return (channels & c) != 0; }

    // Writes the set channels: position, rotation and scale to the transform (a RectTransform's
    // anchored position for UI elements; depth and z scale are kept), the sprite to a
    // SpriteRenderer or UI Image, alpha to every tinted component of the object.
    void applyTo(GameObject& object) const;
};

}  // namespace qb
