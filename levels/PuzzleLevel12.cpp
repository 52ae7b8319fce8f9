// PuzzleLevel12: the drop test and the girl whose heart comes back.
#include "levels/PuzzleLevel12.h"

#include <string>

#include "platform/core/Engine.h"

// Checks the reported drop point and, on a hit, swaps the girl without a heart for the one with
// it.
QB_REGISTER_COMPONENT(PuzzleLevel12);

void PuzzleLevel12::describe(qb::FieldList<PuzzleLevel12>& f) {
    describeFrame(f);
    f("Heart", &PuzzleLevel12::Heart)("Coins", &PuzzleLevel12::Coins);
    f("target", &PuzzleLevel12::target)("Girlwithoutheart", &PuzzleLevel12::Girlwithoutheart);
    f("Girlwithheart", &PuzzleLevel12::Girlwithheart);
}

void PuzzleLevel12::CheckTaskCompletion(qb::Vec3 pos) {
    if (dropReaches(pos, target, 1.3f)) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel12::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    // Hidden before the first wait, because no flag stops another drop from starting the sequence
    // again.
    for (qb::GameObject* gone : {Heart, Coins, Girlwithoutheart})
        if (gone) gone->setActive(false);
    if (Girlwithheart) Girlwithheart->gameObject().setActive(true);
    // Counted from the start, idle3 begins at 0.3 s, the mark at 1.0 s and the hand-off at 1.3 s.
    co_await qb::wait(0.3);
    if (Girlwithheart) Girlwithheart->setAnimation("idle3");
    co_await qb::wait(1);
    handOffToWinPanel();
}
