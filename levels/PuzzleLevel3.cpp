// PuzzleLevel3: the old man's fall.
#include "levels/PuzzleLevel3.h"

#include "platform/core/RigidBody2D.h"

// Plays the solved scene: both characters react, physics then takes the old man, and he is
// switched off once he has had time to fall.
QB_REGISTER_COMPONENT(PuzzleLevel3);

void PuzzleLevel3::describe(qb::FieldList<PuzzleLevel3>& f) {
    describeFrame(f);
    f("bridgeprogress", &PuzzleLevel3::bridgeprogress)("GirlSkeleton", &PuzzleLevel3::GirlSkeleton);
    f("OldmanSkeleton", &PuzzleLevel3::OldmanSkeleton)("progress", &PuzzleLevel3::progress);
}

qb::Sequence PuzzleLevel3::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (GirlSkeleton) GirlSkeleton->setAnimation("animation3", true);
    if (OldmanSkeleton) OldmanSkeleton->setAnimation("animation2", true);
    // His reaction shows for 0.6 s before the body is simulated and he starts to drop.
    co_await qb::wait(0.6);
    if (OldmanSkeleton)
        if (auto* body = OldmanSkeleton->gameObject().getComponent<qb::RigidBody2D>())
            body->simulated = true;
    handOffToWinPanel();
    // The win panel is already handed off here; this wait only lets the fall play out, so he
    // disappears about 2.6 s after the solve.
    co_await qb::wait(2);
    if (OldmanSkeleton) OldmanSkeleton->gameObject().setActive(false);
}
