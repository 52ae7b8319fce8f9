// RigidBody2D: one integration step per frame.
#include "platform/core/RigidBody2D.h"

#include "platform/core/Engine.h"

namespace qb {

// Moves an object by gravity and its own velocity once per update, unless simulated is off.
QB_REGISTER_COMPONENT(RigidBody2D);

void RigidBody2D::describe(FieldList<RigidBody2D>& f) {
    f("simulated", &RigidBody2D::simulated)("gravityScale", &RigidBody2D::gravityScale);
    f("velocity", &RigidBody2D::velocity);
}

void RigidBody2D::update() {
    if (!simulated) return;
    const auto dt = static_cast<float>(engine().clock().deltaTime());
    // From rest, with gravityScale 1 and dt 0.1, velocity.y becomes -0.981 and this same step
    // lowers the body by 0.0981.
    velocity.y += kGravity * gravityScale * dt;
    const Vec3 p = transform().position();
    transform().setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace qb
