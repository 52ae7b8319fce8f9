// PuzzleLevel23: the drop test and the princess in her gown.
#include "levels/PuzzleLevel23.h"

// Tests the dropped gown against the target and, on a hit, clears the rail and shows the princess
// dressed for two seconds before the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel23);

void PuzzleLevel23::describe(qb::FieldList<PuzzleLevel23>& f) {
    describeFrame(f);
    using L = PuzzleLevel23;
    f("Dress1", &L::Dress1)("Dress2", &L::Dress2)("Dress3", &L::Dress3)("Dress4", &L::Dress4);
    f("target", &L::target)("Princess", &L::Princess);
}

void PuzzleLevel23::CheckTaskCompletion(qb::Vec3 pos) {
    // A release 1.2 from the target solves; one 1.4 away does not.
    if (dropReaches(pos, target, 1.3f)) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel23::OnTaskComplete() {
    completionPrologue();
    // The dropped gown goes too, because the princess's own animation takes over from it.
    for (qb::GameObject* gown : {Dress1, Dress2, Dress3, Dress4})
        if (gown) gown->setActive(false);
    if (Princess) Princess->setAnimation("animation4", true);
    revealCorrect();
    co_await qb::wait(2);
    handOffToWinPanel();
}
