// PuzzleLevel25: the fan running and the children cooled.
#include "levels/PuzzleLevel25.h"

// Plays the solved scene: the still fan goes, both children change animation, and the win panel
// follows two seconds later.
QB_REGISTER_COMPONENT(PuzzleLevel25);

void PuzzleLevel25::describe(qb::FieldList<PuzzleLevel25>& f) {
    describeFrame(f);
    f("Fan", &PuzzleLevel25::Fan)("Girl", &PuzzleLevel25::Girl)("Boy", &PuzzleLevel25::Boy);
}

qb::Sequence PuzzleLevel25::OnTaskComplete() {
    completionPrologue();
    if (Fan) Fan->setActive(false);
    revealCorrect();
    for (qb::SkeletonAnimation* cooled : {Boy, Girl})
        if (cooled) cooled->setAnimation("idle2");
    // This is the first suspension, so everything above it happens in one go.
    co_await qb::wait(2);
    handOffToWinPanel();
}
