// RigidBody2D: a body that gravity pulls down and its velocity carries, while simulated.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

// No collisions: the levels only need things to fall. Integration is semi-implicit Euler in
// game time, so a pause of the time scale stops the fall too.
class RigidBody2D : public Component {
  public:
    static constexpr float kGravity = -9.81f;  // world units per second squared

    bool simulated = true;  // off: the body stays where it is and keeps its velocity
    float gravityScale = 1;
    Vec2 velocity{};  // world units per second

    static void describe(FieldList<RigidBody2D>& f);

    void update() override;
};

}  // namespace qb
