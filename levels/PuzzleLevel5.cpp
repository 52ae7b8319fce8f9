// PuzzleLevel5: the swipe measured in screen pixels and the girl's flower burst.
#include "levels/PuzzleLevel5.h"

#include <string>

#include "platform/core/Engine.h"

QB_REGISTER_COMPONENT(PuzzleLevel5);

namespace {

// Unit length; a zero vector stays zero (a press in the very corner has no direction), and one
// that is not finite stays not finite, so the turn it gives is a miss.
qb::Vec3 direction(qb::Vec3 v) {
    const float length = v.magnitude();
    return length <= 1e-5f ? qb::Vec3{} : v * (1 / length);
}

}  // namespace

void PuzzleLevel5::describe(qb::FieldList<PuzzleLevel5>& f) {
    describeFrame(f);
    f("BeautifulGirlSkeleton", &PuzzleLevel5::BeautifulGirlSkeleton);
    f("FlowerParticle", &PuzzleLevel5::FlowerParticle);
    f("pos", &PuzzleLevel5::pos)("downpos", &PuzzleLevel5::downpos);
    f("lastpos", &PuzzleLevel5::lastpos);
}

void PuzzleLevel5::update() {
    if (canMove && !isTaskComplete) pos = engine().pointerScreenPixels();
}

void PuzzleLevel5::onPointerDown() {
    if (gamePaused()) return;
    canMove = true;
    downpos = engine().pointerScreenPixels();
}

void PuzzleLevel5::onPointerUp() {
    if (gamePaused()) return;
    canMove = false;
    lastpos = pos;
    CheckTaskCompletion();
}

void PuzzleLevel5::CheckTaskCompletion() {
    if (isTaskComplete) return;
    const qb::Vec3 from = direction(downpos), to = direction(lastpos);
    engine().log().write("Level 5: swipe turned by " + std::to_string(qb::distance(from, to)));
    if (!apart(from, to, 0.05f)) return;
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel5::OnTaskComplete() {
    hideHintButton();
    revealCorrect();
    if (HintsContainer) HintsContainer->setActive(false);
    if (BeautifulGirlSkeleton) BeautifulGirlSkeleton->setAnimation("animation2", false);
    if (FlowerParticle) FlowerParticle->setActive(true);
    co_await qb::wait(1);
    handOffToWinPanel();
}
