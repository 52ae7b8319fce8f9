// PuzzleLevel14: the drop test, the still sea at the start and the sea's four seconds.
#include "levels/PuzzleLevel14.h"

#include "platform/render/SpriteWaveEffect.h"

// Holds the sea's wave effect off from the first frame, then plays the sea clip once a drop
// reaches the target. The girl's idle4 fills the four seconds before the mark and the hand-off.
QB_REGISTER_COMPONENT(PuzzleLevel14);

void PuzzleLevel14::describe(qb::FieldList<PuzzleLevel14>& f) {
    describeFrame(f);
    f("Tshirt", &PuzzleLevel14::Tshirt)("target", &PuzzleLevel14::target);
    f("seawaveanimation", &PuzzleLevel14::seawaveanimation)("Girl", &PuzzleLevel14::Girl);
}

void PuzzleLevel14::firstFrame() {
    if (!seawaveanimation) return;
    // The effect is looked up on the clip's own object, and an object without one is left alone.
    if (auto* wave = seawaveanimation->gameObject().getComponent<qb::SpriteWaveEffect>())
        wave->setEnabled(false);
}

void PuzzleLevel14::CheckTaskCompletion(qb::Vec3 pos) {
    if (dropReaches(pos, target, 0.5f)) startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel14::OnTaskComplete() {
    if (HintsContainer) HintsContainer->setActive(false);
    if (Tshirt) Tshirt->setActive(false);
    if (seawaveanimation) seawaveanimation->play();
    if (Girl) Girl->setAnimation("idle4", true);
    co_await qb::wait(4);
    hideHintButton();
    // The default delay of 1 s applies, so the mark starts about 5 s into the sequence.
    revealCorrect();
    if (Girl) Girl->setAnimation("idle3", true);
    handOffToWinPanel();
}
