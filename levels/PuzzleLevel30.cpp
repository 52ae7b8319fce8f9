// PuzzleLevel30: the fuse cut, the bomb gone and the girl's relief.
#include "levels/PuzzleLevel30.h"

// Plays the solved scene in one-second steps: the fuse goes and the bomb's clip starts at once,
// while the girl changes animation at zero, one and two seconds.
QB_REGISTER_COMPONENT(PuzzleLevel30);

void PuzzleLevel30::describe(qb::FieldList<PuzzleLevel30>& f) {
    describeStrokeLevel(f);
    f("bombfade", &PuzzleLevel30::bombfade)("Pakkad", &PuzzleLevel30::Pakkad);
    f("Girl", &PuzzleLevel30::Girl);
}

qb::Sequence PuzzleLevel30::OnTaskComplete() {
    completionPrologue();
    if (Pakkad) Pakkad->setActive(false);
    if (bombfade) bombfade->play();
    if (Girl) Girl->setAnimation("2-idle second bomb cracke");
    co_await qb::wait(1);
    if (Girl) Girl->setAnimation("3-idle second-2");
    co_await qb::wait(1);
    if (Girl) Girl->setAnimation("4-idle second-1 happy");
    // The reveal waits for her happy animation, and the hand-off comes a second after it.
    revealCorrect();
    co_await qb::wait(1);
    handOffToWinPanel();
}
