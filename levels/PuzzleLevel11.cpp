// PuzzleLevel11: the rescue: the prince's attack and climb, the threads cut one by one, the
// princess let down.
#include "levels/PuzzleLevel11.h"

#include "platform/core/Tweens.h"

// Plays the rescue as one timed sequence in which waits, not callbacks from the animations, keep
// the figures in step. Changing a duration therefore means changing the wait that goes with it.
QB_REGISTER_COMPONENT(PuzzleLevel11);

void PuzzleLevel11::describe(qb::FieldList<PuzzleLevel11>& f) {
    describeStrokeLevel(f);
    f("threads", &PuzzleLevel11::threads)("threadparticle", &PuzzleLevel11::threadparticle);
    f("Prince", &PuzzleLevel11::Prince)("Princess", &PuzzleLevel11::Princess);
    f("Monster", &PuzzleLevel11::Monster);
}

// An index past the end or a null entry is skipped, so short lists leave the timing unchanged.
void PuzzleLevel11::cutThread(size_t k) {
    if (k < threads.size() && threads[k]) threads[k]->setActive(false);
    if (k < threadparticle.size() && threadparticle[k]) threadparticle[k]->setActive(true);
}

qb::Sequence PuzzleLevel11::OnTaskComplete() {
    completionPrologue();
    co_await qb::wait(0.5);
    if (Prince) Prince->setAnimation("attack", false);
    co_await qb::wait(1);
    if (Monster) Monster->setAnimation("fear");
    if (Prince) {
        Prince->setAnimation("walk", true);
        // The climb is relative to where he stands, from y 1 to y 6 for example, and its 2 s match
        // the wait that follows.
        qb::Tweens::moveY(Prince->transform(), Prince->transform().position().y + 5, 2)
            .setEase(qb::Ease::Linear);
    }
    co_await qb::wait(2);
    if (Prince) Prince->setAnimation("broken", false);
    co_await qb::wait(0.5);
    // The first two threads snap half a second apart, the last two quicker.
    const double pauses[] = {0.5, 0.5, 0.2, 0.2};
    // The cuts fall 0, 0.5, 1.0 and 1.2 s into the loop, which ends at 1.4 s; the bound must match
    // the size of pauses.
    for (size_t k = 0; k < 4; ++k) {
        cutThread(k);
        co_await qb::wait(pauses[k]);
    }
    if (Princess) {
        Princess->setAnimation("idle2");
        qb::Tweens::moveY(Princess->transform(), Princess->transform().position().y - 2, 1)
            .setDelay(0.5);
    }
    co_await qb::wait(1);
    revealCorrect();
    handOffToWinPanel();
}
