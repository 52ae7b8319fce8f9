// PuzzleLevel21: the friends jump out and the birthday girl cheers.
#include "levels/PuzzleLevel21.h"

#include "platform/core/Tweens.h"

QB_REGISTER_COMPONENT(PuzzleLevel21);

void PuzzleLevel21::describe(qb::FieldList<PuzzleLevel21>& f) {
    describeCarry(f);
    f("Girl1Open", &PuzzleLevel21::Girl1Open)("Girl2", &PuzzleLevel21::Girl2);
    f("Girl3", &PuzzleLevel21::Girl3)("Girl1", &PuzzleLevel21::Girl1);
    f("Girl3Open", &PuzzleLevel21::Girl3Open);
}

qb::Sequence PuzzleLevel21::OnTaskComplete() {
    completionPrologue();
    for (qb::GameObject* gone : {Girl1, Girl3Open})
        if (gone) gone->setActive(false);
    if (Girl1Open) {
        Girl1Open->setMaskInteraction(qb::MaskInteraction::None);
        Girl1Open->setAnimation("idle3");
    }
    for (qb::SkeletonAnimation* friendly : {Girl2, Girl3})
        if (friendly) friendly->setAnimation("idle 2");
    if (Girl3) {
        // Turned to face the birthday girl as she jumps out from behind the sofa.
        Girl3->transform().setLocalScale({-0.659831f, 0.659831f, 1});
        qb::Tweens::moveLocal(Girl3->transform(), {0, 0, 0}, 0.3);
    }
    revealCorrect();
    co_await qb::wait(1);
    handOffToWinPanel();
}
