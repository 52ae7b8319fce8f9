// PuzzleLevel16: the puppy's run and the girl's welcome.
#include "levels/PuzzleLevel16.h"

#include "platform/anim/ClipAnimation.h"

// Plays the solved scene as one coroutine: the sad girl gives way to the unmasked one, the dog
// runs, and the win panel follows two seconds after the reveal.
QB_REGISTER_COMPONENT(PuzzleLevel16);

void PuzzleLevel16::describe(qb::FieldList<PuzzleLevel16>& f) {
    describeCarry(f);
    f("Girl1Open", &PuzzleLevel16::Girl1Open)("Dog", &PuzzleLevel16::Dog);
    f("Girl1", &PuzzleLevel16::Girl1);
}

qb::Sequence PuzzleLevel16::OnTaskComplete() {
    completionPrologue();
    if (Girl1) Girl1->setActive(false);
    for (qb::SkeletonAnimation* shown : {Dog, Girl1Open})
        if (shown) shown->setMaskInteraction(qb::MaskInteraction::None);
    if (Girl1Open) Girl1Open->setAnimation("idle2", true);
    if (Dog) {
        Dog->setAnimation("run", true);
        // The clip is looked up on the dog's own object; without one the run animation still
        // plays.
        if (auto* clip = Dog->gameObject().getComponent<qb::ClipAnimation>()) clip->play();
    }
    revealCorrect();
    co_await qb::wait(2);
    handOffToWinPanel();
}
