// PuzzleLevel22: the bottle sent off and the girls waving to their rescue.
#include "levels/PuzzleLevel22.h"

QB_REGISTER_COMPONENT(PuzzleLevel22);

void PuzzleLevel22::describe(qb::FieldList<PuzzleLevel22>& f) {
    describeFrame(f);
    f("Bottel", &PuzzleLevel22::Bottel)("Girl1", &PuzzleLevel22::Girl1)("Girl2",
                                                                        &PuzzleLevel22::Girl2);
}

qb::Sequence PuzzleLevel22::OnTaskComplete() {
    completionPrologue();
    co_await qb::wait(3);  // the bottle plays its own clip meanwhile
    if (Bottel) Bottel->setActive(false);
    revealCorrect();
    for (qb::SkeletonAnimation* girl : {Girl1, Girl2})
        if (girl) girl->setAnimation("3");
    co_await qb::wait(1);
    handOffToWinPanel();
}
