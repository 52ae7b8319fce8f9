// PuzzleLevel28: the hikers cheer at the view.
#include "levels/PuzzleLevel28.h"

// Offers the fog to the erase base class as its surface and, once solved, loops the same animation
// on both hikers, with two seconds to see it before the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel28);

void PuzzleLevel28::describe(qb::FieldList<PuzzleLevel28>& f) {
    describeFrame(f);
    using L = PuzzleLevel28;
    f("Fog", &L::Fog)("GirlSkeleton", &L::GirlSkeleton)("BoySkeleton", &L::BoySkeleton);
    f("progress", &L::progress);
}

qb::Sequence PuzzleLevel28::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    for (qb::SkeletonAnimation* hiker : {GirlSkeleton, BoySkeleton})
        if (hiker) hiker->setAnimation("idle2", true);
    co_await qb::wait(2);
    handOffToWinPanel();
}
