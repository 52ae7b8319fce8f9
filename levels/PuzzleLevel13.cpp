// PuzzleLevel13: the right button and the race start.
#include "levels/PuzzleLevel13.h"

// Answers each reported press with either the completion sequence or a red flash. The sequence
// removes the buttons first, then times the racer's two flag animations around the car's start.
QB_REGISTER_COMPONENT(PuzzleLevel13);

void PuzzleLevel13::describe(qb::FieldList<PuzzleLevel13>& f) {
    describeFrame(f);
    f("fadealert", &PuzzleLevel13::fadealert)("Buttons", &PuzzleLevel13::Buttons);
    f("caranimation", &PuzzleLevel13::caranimation)("GirlRacer", &PuzzleLevel13::GirlRacer);
}

void PuzzleLevel13::CheckTaskCompletion(bool isreal) {
    if (isreal)
        startSequence(OnTaskComplete(), "OnTaskComplete");
    else
        wrongAnswerFlash(fadealert);
}

qb::Sequence PuzzleLevel13::OnTaskComplete() {
    if (HintsContainer) HintsContainer->setActive(false);
    // Both bounds count: a fourth button would stay visible, and a list of two ends the loop
    // early.
    for (size_t k = 0; k < 3 && k < Buttons.size(); ++k)
        if (Buttons[k]) Buttons[k]->setActive(false);
    co_await qb::wait(0.3);
    if (GirlRacer) {
        // The slower pace lasts until it is set back to 1 before flag2, 0.7 s later.
        GirlRacer->setTimeScale(0.7f);
        GirlRacer->setAnimation("flag");
    }
    co_await qb::wait(0.5);
    // The clip is played only if setClip() accepts it, at 0.8 s into the sequence.
    if (caranimation && caranimation->setClip("Level 13 car 2")) caranimation->play();
    co_await qb::wait(0.2);
    if (GirlRacer) {
        GirlRacer->setTimeScale(1);
        GirlRacer->setAnimation("flag2");
    }
    tellScreenSolved();  // with its button gone, no hint may come any more
    hideHintButton();
    revealCorrect();
    co_await qb::wait(1);
    handOffToWinPanel();
}
