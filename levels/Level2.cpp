// Level2: the drop test and the heart's reveal.
#include "levels/Level2.h"

// The release starts the flight home before testing the drop, so the test relies on the tween not
// having moved the object yet.
QB_REGISTER_COMPONENT(Level2);

void Level2::describe(qb::FieldList<Level2>& f) {
    f("bg", &Level2::bg)("col", &Level2::col)("HeartParticle", &Level2::HeartParticle);
    f("heartsprite", &Level2::heartsprite)("levelcam", &Level2::levelcam);
    f("canMove", &Level2::canMove)("isTaskComplete", &Level2::isTaskComplete);
    f("pos", &Level2::pos);
}

void Level2::onPointerUp() {
    if (dragRelease(false)) CheckTaskCompletion();
}

void Level2::CheckTaskCompletion() {
    if (isTaskComplete || !heartsprite) return;
    // The bound is strict: 1.9 from the heart finds it, exactly 2.0 does not.
    if (!within(transform().position(), heartsprite->transform().position(), 2.0f)) return;
    markSolved();
    hideHintButton();
    if (HeartParticle) HeartParticle->setActive(true);
    heartsprite->maskInteraction = qb::MaskInteraction::None;
}
