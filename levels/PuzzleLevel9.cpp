// PuzzleLevel9: the window test and the boy's cheer.
#include "levels/PuzzleLevel9.h"

// Joins the inherited window test to the boy's cheer. A press in the window starts the sequence,
// which reaches the win panel a second after the animation begins.
QB_REGISTER_COMPONENT(PuzzleLevel9);

void PuzzleLevel9::describe(qb::FieldList<PuzzleLevel9>& f) {
    describeSweep(f);
    f("Boy1", &PuzzleLevel9::Boy1);
}

void PuzzleLevel9::CheckTaskCompletion() {
    if (solveIfInWindow()) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel9::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (Boy1) Boy1->setAnimation("idle2", false);
    co_await qb::wait(1);
    handOffToWinPanel();
}
