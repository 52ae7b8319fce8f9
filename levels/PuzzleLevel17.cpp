// PuzzleLevel17: the bush's fade and the water.
#include "levels/PuzzleLevel17.h"

#include "platform/core/Tweens.h"

// Runs the solved scene in two beats, the fading bush first and the water with both children's new
// animations a second later, then hands off after two more seconds.
QB_REGISTER_COMPONENT(PuzzleLevel17);

void PuzzleLevel17::describe(qb::FieldList<PuzzleLevel17>& f) {
    describeCarry(f);
    f("Bush", &PuzzleLevel17::Bush)("ParticleWater", &PuzzleLevel17::ParticleWater);
    f("Girl", &PuzzleLevel17::Girl)("Boy", &PuzzleLevel17::Boy);
}

qb::Sequence PuzzleLevel17::OnTaskComplete() {
    completionPrologue();
    // The 0.3 s fade runs alongside the sequence, so it is over well before the one-second wait
    // ends.
    if (Bush) qb::Tweens::fade(*Bush, 0, 0.3);
    if (Girl) Girl->setAnimation("idle 3", true);
    co_await qb::wait(1);
    if (Boy) Boy->setAnimation("idle 2", true);
    if (Girl) Girl->setAnimation("idle 2", true);
    if (ParticleWater) ParticleWater->play();
    revealCorrect();
    co_await qb::wait(2);
    handOffToWinPanel();
}
