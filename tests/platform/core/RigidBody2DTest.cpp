// RigidBody2D tests: free fall at several frame rates, the simulation switch, gravity scale.
#include "EngineFixture.h"
#include "platform/core/RigidBody2D.h"

using namespace qb;

// Lets bodies fall for a known time and compares position and velocity with the formulas of free
// fall. The frame count and step are chosen together, so the simulated time is the same at
// different frame rates.
class RigidBody2DTest : public EngineFixture {};

TEST_F(RigidBody2DTest, FallsAboutHalfGTSquaredWhateverTheFrameRate) {
    for (int fps : {30, 60, 144, 300}) {
        GameObject& o = engine.createObject("Body" + std::to_string(fps));
        o.transform().setPosition({2, 10, 1});
        auto* body = o.addComponent<RigidBody2D>();
        body->velocity = {1, 0};
        // After n steps the fall is g dt² n(n + 1) / 2. At 30 fps that is about 5.07 against the
        // exact 4.905, inside the tolerance of 0.327.
        frames(fps, 1.0 / fps);  // one second
        const Vec3 p = o.transform().position();
        // Semi-implicit Euler runs a little ahead of the exact 4.905: by g dt / 2.
        EXPECT_NEAR(p.y, 10 - 4.905, 9.81 / fps) << fps << " fps";
        EXPECT_NEAR(p.x, 3, 1e-4) << "the sideways velocity carries on";
        EXPECT_EQ(p.z, 1) << "depth is left alone";
        EXPECT_NEAR(body->velocity.y, -9.81, 1e-3);
        engine.destroy(o);
    }
}

TEST_F(RigidBody2DTest, OffItStaysAndKeepsItsVelocityUntilSwitchedOn) {
    GameObject& o = engine.createObject("Body");
    o.transform().setPosition({0, 5, 0});
    auto* body = o.addComponent<RigidBody2D>();
    body->simulated = false;
    body->gravityScale = 2;
    // A full second switched off must not build up velocity that would be released later.
    frames(60);
    EXPECT_EQ(o.transform().position(), (Vec3{0, 5, 0}));
    EXPECT_EQ(body->velocity, (Vec2{0, 0}));
    body->simulated = true;
    frames(30);
    EXPECT_NEAR(body->velocity.y, -9.81, 1e-3) << "twice the gravity for half a second";
    // The exact fall is 19.62 * 0.5² / 2, about 2.45.
    EXPECT_LT(o.transform().position().y, 5 - 2.4f);
}
