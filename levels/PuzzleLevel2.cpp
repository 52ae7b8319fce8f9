// PuzzleLevel2: the stroke's test and the statue coming to life.
#include "levels/PuzzleLevel2.h"

#include "platform/core/Tweens.h"

QB_REGISTER_COMPONENT(PuzzleLevel2);

void PuzzleLevel2::describe(qb::FieldList<PuzzleLevel2>& f) {
    describeFrame(f);
    f("fadealert", &PuzzleLevel2::fadealert)("Tempbar", &PuzzleLevel2::Tempbar);
    f("Targetpoint", &PuzzleLevel2::Targetpoint)("StatueAnimation", &PuzzleLevel2::StatueAnimation);
    describeStroke(f);
}

void PuzzleLevel2::onPointerUp() {
    if (strokeRelease(stroke)) CheckTaskCompletion();
}

void PuzzleLevel2::CheckTaskCompletion() {
    if (isTaskComplete || !Targetpoint) return;
    if (!strokeReaches(stroke, *Targetpoint, 1.5f, 0.05f)) {
        wrongAnswerFlash(fadealert);
        return;
    }
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel2::OnTaskComplete() {
    hideHintButton();
    if (Tempbar) qb::Tweens::fade(*Tempbar, 1, 0.5);
    if (HintsContainer) HintsContainer->setActive(false);
    revealCorrect();
    if (StatueAnimation) StatueAnimation->setAnimation("3", false);
    co_await qb::wait(1);
    if (StatueAnimation) StatueAnimation->setAnimation("4", true);
    handOffToWinPanel();
}
