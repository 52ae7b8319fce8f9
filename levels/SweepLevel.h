// SweepLevel: a level solved by a press while its sweeping marker is near the centre (levels 9,
// 15); every accepted press freezes the marker for 2 s, and once solved it stays frozen.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/Animator.h"

class SweepLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;

    qb::Transform* Redline = nullptr;          // the marker; its local x is tested
    qb::Animator* Redlineanimation = nullptr;  // its "Speed": 1 sweeping, 0 frozen
    bool isAnimating = true;                   // sweeping, and a press is accepted

    // The press's own test: solveIfInWindow, and whatever else the level does with a press.
    virtual void CheckTaskCompletion() = 0;
    // Two seconds after each accepted press: the marker sweeps again unless the level is solved.
    void RestartAnimation();

    void onPointerDown() override;

  protected:
    template <class T>
    static void describeSweep(qb::FieldList<T>& f) {
        describeFrame(f);
        f("Redline", &T::Redline)("Redlineanimation", &T::Redlineanimation);
        f("isAnimating", &T::isAnimating).method("RestartAnimation", &T::RestartAnimation);
    }

    // True when the marker stands strictly within 1.28 of the centre, compared in double
    // precision; then the level is marked solved and the caller starts its sequence.
    bool solveIfInWindow();
    // The level's own steps at an accepted press, before the test, and at a restart.
    virtual void pressAccepted() {}
    virtual void restarted() {}

  private:
    void setSpeed(float speed);
};
