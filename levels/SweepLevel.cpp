// SweepLevel: accepted presses, the freeze and the window test.
#include "levels/SweepLevel.h"

// Runs a cycle of press, test and freeze. Clearing isAnimating refuses further presses until the
// delayed restart sets it again, which a solved level never does.
void SweepLevel::onPointerDown() {
    if (gamePaused() || !isAnimating) return;
    pressAccepted();
    CheckTaskCompletion();
    setSpeed(0);
    isAnimating = false;
    invoke([this] { RestartAnimation(); }, 2);
}

void SweepLevel::RestartAnimation() {
    if (isTaskComplete) return;
    setSpeed(1);
    isAnimating = true;
    restarted();
}

bool SweepLevel::solveIfInWindow() {
    if (!Redline) return false;
    const double x = Redline->localPosition().x;
    // Both ends are excluded, and the negated form also turns away a NaN.
    if (!(x > -1.28 && x < 1.28)) return false;
    markSolved();
    return true;
}

void SweepLevel::setSpeed(float speed) {
    if (Redlineanimation) Redlineanimation->setFloat("Speed", speed);
}
