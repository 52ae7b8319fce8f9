// PuzzleLevel26: the drop test and the fan's breeze.
#include "levels/PuzzleLevel26.h"

// Tests the plug's release against the socket and, on a hit, switches the scene from hot to cool
// in a single step, then waits two seconds before the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel26);

void PuzzleLevel26::describe(qb::FieldList<PuzzleLevel26>& f) {
    describeFrame(f);
    using L = PuzzleLevel26;
    f("Wire1", &L::Wire1)("Wire2", &L::Wire2)("Wind", &L::Wind)("target", &L::target);
    f("Sunanimation", &L::Sunanimation)("Girl", &L::Girl)("Fan", &L::Fan)("distance", &L::distance);
}

void PuzzleLevel26::CheckTaskCompletion(qb::Vec3 pos) {
    // A release 0.6 from the socket solves; one 0.8 away does not.
    if (dropReaches(pos, target, 0.7f)) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel26::OnTaskComplete() {
    completionPrologue();
    // The loose and the plugged cord are separate objects, swapped with no wait between so that
    // they are not seen together.
    if (Wire1) Wire1->setActive(false);
    if (Wire2) Wire2->setActive(true);
    if (Girl) Girl->setAnimation("idle2", true);
    if (Fan) Fan->setAnimation("on", true);
    if (Sunanimation) Sunanimation->play();
    if (Wind) Wind->setActive(true);
    revealCorrect();
    co_await qb::wait(2);
    handOffToWinPanel();
}
