// PuzzleLevel2: the statue coming to life.
#include "levels/PuzzleLevel2.h"

#include "platform/core/Tweens.h"

// Plays the solved scene: the bar fades in while the statue goes through two animations, one
// second apart.
QB_REGISTER_COMPONENT(PuzzleLevel2);

void PuzzleLevel2::describe(qb::FieldList<PuzzleLevel2>& f) {
    describeStrokeLevel(f);
    f("Tempbar", &PuzzleLevel2::Tempbar)("StatueAnimation", &PuzzleLevel2::StatueAnimation);
}

qb::Sequence PuzzleLevel2::OnTaskComplete() {
    // The hint button and the hints container are hidden one by one here, without
    // completionPrologue().
    hideHintButton();
    if (Tempbar) qb::Tweens::fade(*Tempbar, 1, 0.5);
    if (HintsContainer) HintsContainer->setActive(false);
    revealCorrect();
    if (StatueAnimation) StatueAnimation->setAnimation("3", false);
    co_await qb::wait(1);
    // The one-shot "3" gets one second, then the looping "4" replaces it and the hand-off follows
    // at once.
    if (StatueAnimation) StatueAnimation->setAnimation("4", true);
    handOffToWinPanel();
}
