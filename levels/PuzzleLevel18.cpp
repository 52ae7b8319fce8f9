// PuzzleLevel18: the drop test and the nurse's three steps.
#include "levels/PuzzleLevel18.h"

// Tests where the mover was dropped and, on a hit, runs a timed scene in which the nurse changes
// animation at one, two and three seconds while the clip plays.
QB_REGISTER_COMPONENT(PuzzleLevel18);

void PuzzleLevel18::describe(qb::FieldList<PuzzleLevel18>& f) {
    describeFrame(f);
    f("medicine", &PuzzleLevel18::medicine)("stethoscope", &PuzzleLevel18::stethoscope);
    f("scissor", &PuzzleLevel18::scissor)("target", &PuzzleLevel18::target);
    f("ScissorAnimation", &PuzzleLevel18::ScissorAnimation)("Nurse", &PuzzleLevel18::Nurse);
    f("Patient", &PuzzleLevel18::Patient);
}

void PuzzleLevel18::CheckTaskCompletion(qb::Vec3 pos) {
    // A drop 0.8 from the target starts the sequence; one 1.2 away does nothing here.
    if (dropReaches(pos, target, 1.0f)) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel18::OnTaskComplete() {
    completionPrologue();
    for (qb::GameObject* decoy : {medicine, stethoscope})
        if (decoy) decoy->setActive(false);
    if (ScissorAnimation) ScissorAnimation->play();
    co_await qb::wait(1);
    if (Nurse) Nurse->setAnimation("idle 1.1", true);
    co_await qb::wait(1);
    if (Nurse) Nurse->setAnimation("idle 1.3", true);
    co_await qb::wait(1);
    // The scissors stay active through all three waits, since their clip and the nurse's first two
    // steps come before this.
    if (scissor) scissor->setActive(false);
    if (Nurse) Nurse->setAnimation("idle 2", true);
    revealCorrect();
    if (Patient) Patient->setAnimation("idle 2", true);
    // There is no wait after the reveal: the hand-off comes in the same step, three seconds after
    // the start.
    handOffToWinPanel();
}
