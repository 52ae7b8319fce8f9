// PuzzleLevel10: the drop test, the shattered case and the arrest.
#include "levels/PuzzleLevel10.h"

#include <string>

#include "platform/core/Engine.h"

QB_REGISTER_COMPONENT(PuzzleLevel10);

void PuzzleLevel10::describe(qb::FieldList<PuzzleLevel10>& f) {
    describeFrame(f);
    f("obj1", &PuzzleLevel10::obj1)("obj2", &PuzzleLevel10::obj2)("obj3", &PuzzleLevel10::obj3);
    f("flash", &PuzzleLevel10::flash)("target", &PuzzleLevel10::target);
    f("glass", &PuzzleLevel10::glass)("Girl1", &PuzzleLevel10::Girl1)("Girl2",
                                                                      &PuzzleLevel10::Girl2);
    f("Girl1open", &PuzzleLevel10::Girl1open)("Girl2open", &PuzzleLevel10::Girl2open);
    f("police", &PuzzleLevel10::police);
}

void PuzzleLevel10::CheckTaskCompletion(qb::Vec3 pos) {
    if (!target) return;
    const float d = qb::distance(pos, target->position());
    engine().log().write("Level 10: let go " + std::to_string(d) + " from the target");
    if (!(d < 1.3f)) return;
    // Told to the level screen, so that no popup opens during the five seconds before the win
    // panel; nothing here reads the flag, and a later qualifying release would start again.
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel10::OnTaskComplete() {
    completionPrologue();
    for (qb::GameObject* tool : {obj1, obj2, obj3})
        if (tool) tool->setActive(false);
    if (police) police->setAnimation("idle 2");
    if (glass) glass->gameObject().setActive(true);
    if (flash) flash->setActive(true);
    co_await qb::wait(5);
    revealCorrect();
    for (qb::GameObject* hidden : {flash, Girl1, Girl2})
        if (hidden) hidden->setActive(false);
    for (qb::SkeletonAnimation* open : {Girl1open, Girl2open})
        if (open) open->setMaskInteraction(qb::MaskInteraction::None);
    if (Girl1open) Girl1open->setAnimation("idle-open sad");
    if (Girl2open) Girl2open->setAnimation("idle-1-sad open");
    if (glass && glass->setClip("Level 10 Glass Animation 2")) glass->play();
    if (police) police->setAnimation("attack");
    co_await qb::wait(1);
    handOffToWinPanel();
}
