// PuzzleLevel29: the new balloon and the friends' two faces.
#include "levels/PuzzleLevel29.h"

// Plays the solved scene of a stroke level: after the reveal each girl gets her own animation, so
// the three are set separately, and the win panel follows one second later.
QB_REGISTER_COMPONENT(PuzzleLevel29);

void PuzzleLevel29::describe(qb::FieldList<PuzzleLevel29>& f) {
    describeStrokeLevel(f);
    f("Girl1", &PuzzleLevel29::Girl1)("Girl2", &PuzzleLevel29::Girl2)("Girl3",
                                                                      &PuzzleLevel29::Girl3);
}

qb::Sequence PuzzleLevel29::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (Girl1) Girl1->setAnimation("2- idle happy");
    if (Girl2) Girl2->setAnimation("2-angry");
    if (Girl3) Girl3->setAnimation("2-idle");
    co_await qb::wait(1);
    handOffToWinPanel();
}
