// PuzzleLevel20: the ninja unmasked, caught, and the birthday boy laughing.
#include "levels/PuzzleLevel20.h"

// Plays the solved scene in two one-second beats: the ninja is exposed first, then the boy reacts
// as the reveal comes, so the win panel is handed off after two seconds.
QB_REGISTER_COMPONENT(PuzzleLevel20);

void PuzzleLevel20::describe(qb::FieldList<PuzzleLevel20>& f) {
    describeFrame(f);
    f("skirt", &PuzzleLevel20::skirt)("Assassin", &PuzzleLevel20::Assassin)("boy",
                                                                            &PuzzleLevel20::boy);
}

qb::Sequence PuzzleLevel20::OnTaskComplete() {
    completionPrologue();
    if (skirt) skirt->setActive(false);
    if (Assassin) Assassin->setAnimation("idle 3", false);
    co_await qb::wait(1);
    if (boy) boy->setAnimation("idle3");
    revealCorrect();
    co_await qb::wait(1);
    handOffToWinPanel();
}
