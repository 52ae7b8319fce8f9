// PointerFollower: what the movers and the magnifier share: held, the object follows the pointer;
// released, it flies back to its parent's origin.
#pragma once

#include <optional>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class PointerFollower : public qb::Component {
  public:
    bool canMove = false;  // held
    qb::Vec3 pos{};        // the last follow position (world)

    // Each frame while held: the pointer through followCamera() at the object's own depth, plus
    // the touch offset on the phone. It looks at neither the pause nor a solved level.
    void update() override;
    void onPointerDown() override;
    // A release during a pause (when the pause counts) leaves the object held. Otherwise the
    // report comes first, so it sees the release point: the flight only moves the object from
    // the next frame on.
    void onPointerUp() override;

  protected:
    struct Behaviour {
        qb::Vec3 touchOffset{};  // on the phone, from the finger
        bool obeysPause = true;  // presses and releases are ignored while the game is paused
        double flyBackSeconds = 0.3;
        std::optional<qb::Ease> flyBackEase;  // none: the project's default ease
    };

    template <class T>
    static void describeFollower(qb::FieldList<T>& f) {
        f("canMove", &T::canMove)("pos", &T::pos);
    }

    virtual qb::Camera* followCamera() const = 0;
    virtual Behaviour behaviour() const { return {}; }
    virtual void reportRelease() {}

  private:
    qb::Tween flight_;
};
