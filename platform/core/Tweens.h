// Tweens: the typed tweens the game uses (moves, scale, rotation, fades, plain values).
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/tween/Tween.h"

namespace qb {

// Each tween dies with the object it animates. No ease set means the project default ease.
class Tweens {
  public:
    static Tween move(Transform& t, Vec3 world, double duration);
    static Tween moveLocal(Transform& t, Vec3 local, double duration);
    static Tween moveX(Transform& t, float worldX, double duration);
    static Tween moveY(Transform& t, float worldY, double duration);
    static Tween moveLocalX(Transform& t, float localX, double duration);
    static Tween moveLocalY(Transform& t, float localY, double duration);
    static Tween scale(Transform& t, Vec3 to, double duration);
    static Tween scale(Transform& t, float uniform, double duration);
    static Tween rotateLocal(Transform& t, float degrees, double duration);
    static Tween fade(Tintable& target, float alpha, double duration);
    // A plain float, written through set every frame; it dies with the owner component.
    static Tween value(Component& owner, float from, float to, double duration,
                       std::function<void(float)> set);
    // A float field of a component (fill amounts, effect amounts); dies with the component.
    static Tween field(Component& owner, float& field, float to, double duration);

  private:
    static Tween moveAxis(Transform& t, float Vec3::*axis, float to, double duration, bool local);
};

}  // namespace qb
