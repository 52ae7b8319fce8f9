// PuzzleLevel24: the ghost found out, and both children laughing.
#include "levels/PuzzleLevel24.h"

// Gives the erase base class the blanket as its surface and, once solved, switches both children
// to new animations for two seconds.
QB_REGISTER_COMPONENT(PuzzleLevel24);

void PuzzleLevel24::describe(qb::FieldList<PuzzleLevel24>& f) {
    describeFrame(f);
    using L = PuzzleLevel24;
    f("blanket", &L::blanket)("GirlSkeleton", &L::GirlSkeleton)("BoySkeleton", &L::BoySkeleton);
    f("progress", &L::progress);
}

qb::Sequence PuzzleLevel24::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (GirlSkeleton) GirlSkeleton->setAnimation("idle 2");
    // The two skeletons spell their animation names differently, with and without a space, so one
    // shared name would not do.
    if (BoySkeleton) BoySkeleton->setAnimation("idle2");
    co_await qb::wait(2);
    handOffToWinPanel();
}
