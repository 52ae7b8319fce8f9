// PuzzleLevel19: the girl's joy at the kitten found.
#include "levels/PuzzleLevel19.h"

// Hands the cloth to the erase base class through surface() and, once solved, shows the girl happy
// for two seconds before the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel19);

void PuzzleLevel19::describe(qb::FieldList<PuzzleLevel19>& f) {
    describeFrame(f);
    using L = PuzzleLevel19;
    f("Cloth", &L::Cloth)("GirlSkeleton", &L::GirlSkeleton)("progress", &L::progress);
}

qb::Sequence PuzzleLevel19::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (GirlSkeleton) GirlSkeleton->setAnimation("3-happy");
    co_await qb::wait(2);
    handOffToWinPanel();
}
