// PuzzleLevel1: the completion test on release and the level's own success steps.
#include "levels/PuzzleLevel1.h"

#include "platform/core/Tweens.h"

// Tests each accepted release against successtarget and runs the success steps in a single call,
// with no sequence; delays lie in the tweens and helpers.
QB_REGISTER_COMPONENT(PuzzleLevel1);

void PuzzleLevel1::describe(qb::FieldList<PuzzleLevel1>& f) {
    describeFrame(f);
    using L = PuzzleLevel1;
    f("secretloversprite", &L::secretloversprite)("wallsprite", &L::wallsprite)("fx", &L::fx);
    f("successtarget", &L::successtarget)("pos", &L::pos);
    f("BoyAnimation", &L::BoyAnimation)("GirlAnimation", &L::GirlAnimation);
}

void PuzzleLevel1::onPointerUp() {
    // The test must follow in this same call: dragRelease() has started the flight home, but the
    // object is still at the release point.
    if (dragRelease()) CheckTaskCompletion();
}

void PuzzleLevel1::CheckTaskCompletion() {
    if (isTaskComplete || !successtarget) return;
    // Strictly closer than 2: a drop 1.9 away solves, one exactly 2 away misses.
    if (!within(transform().position(), successtarget->position(), 2.0f)) return;
    markSolved();
    OnTaskComplete();
}

void PuzzleLevel1::OnTaskComplete() {
    completionPrologue();
    if (secretloversprite) secretloversprite->maskInteraction = qb::MaskInteraction::None;
    if (wallsprite) wallsprite->maskInteraction = qb::MaskInteraction::None;
    if (fx) {
        if (auto* r = fx->gameObject().getComponent<qb::SpriteRenderer>()) r->sortingOrder = 5;
        qb::SpriteDissolveEffect* dissolve = fx;
        // The dissolve runs for 1.5 s after this method returns, so the lambda holds its own copy
        // of the pointer.
        qb::Tweens::value(*dissolve, 0, 1, 1.5,
                          [dissolve](float v) { dissolve->dissolveAmount = v; });
    }
    revealCorrect();
    if (BoyAnimation) BoyAnimation->setAnimation("2", true);
    if (GirlAnimation) GirlAnimation->setAnimation("animation", true);
    handOffToWinPanel();
}
