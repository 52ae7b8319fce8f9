// PuzzleLevel7: the juggler juggles three balls, then takes her bow.
#include "levels/PuzzleLevel7.h"

// Plays the juggler's part once the inherited stroke test has passed: a second of "1-idle2", a
// second of "2-chear", then the win panel. Without a skeleton the two waits still run.
QB_REGISTER_COMPONENT(PuzzleLevel7);

void PuzzleLevel7::describe(qb::FieldList<PuzzleLevel7>& f) {
    describeStrokeLevel(f);
    f("CircusGirlAnimation", &PuzzleLevel7::CircusGirlAnimation);
}

qb::Sequence PuzzleLevel7::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (CircusGirlAnimation) CircusGirlAnimation->setAnimation("1-idle2");
    co_await qb::wait(1);
    if (CircusGirlAnimation) CircusGirlAnimation->setAnimation("2-chear");
    co_await qb::wait(1);
    handOffToWinPanel();
}
