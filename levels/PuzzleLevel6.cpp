// PuzzleLevel6: the erase test on the sun's patch and the girl's morning.
#include "levels/PuzzleLevel6.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"

// Judges the level by how much of the sun's patch is erased, then plays the morning as a timed
// sequence. Drags keep progress up to date; a release outside a pause tests it, and a pass hides
// the night sky and starts the coroutine, which ends by handing off to the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel6);

void PuzzleLevel6::describe(qb::FieldList<PuzzleLevel6>& f) {
    describeFrame(f);
    using L = PuzzleLevel6;
    f("flash", &L::flash)("fxcirclefade", &L::fxcirclefade)("NightFull", &L::NightFull)(
        "NightSun", &L::NightSun)("BlanketAnimation", &L::BlanketAnimation)(
        "GirlSkeleton", &L::GirlSkeleton)("BatParticle", &L::BatParticle)("progress", &L::progress);
}

void PuzzleLevel6::firstFrame() {
    giveCamera(NightFull);
    giveCamera(NightSun);
}

void PuzzleLevel6::onPointerUp() {
    if (!gamePaused() && !isTaskComplete) CheckTaskCompletion();
}

void PuzzleLevel6::CheckTaskCompletion() {
    engine().log().write("Level 6: " + std::to_string(int(progress)) + " % of the sun uncovered");
    // A failed test returns before the sky is hidden, so a release at too low a percentage changes
    // nothing here.
    if (!eraseRelease(NightSun, progress, 70)) return;
    if (NightFull) NightFull->gameObject().setActive(false);
    startSequence(OnTaskComplete(), "OnTaskComplete");
}

qb::Sequence PuzzleLevel6::OnTaskComplete() {
    hideHintButton();
    if (flash) {
        // front() on an empty list is undefined, so a flash without children skips this step.
        if (!flash->transform().children().empty())
            flash->transform().children().front()->gameObject().setActive(true);
        fadeInAndOut(flash, 0.5, 1);
    }
    co_await qb::wait(0.5);
    if (HintsContainer) HintsContainer->setActive(false);
    if (BatParticle) BatParticle->setActive(true);
    if (qb::SpriteCircleFadeEffect* fade = fxcirclefade)
        qb::Tweens::value(*fade, -0.2f, 1, 3, [fade](float v) { fade->offsetAmount = v; });
    // The fade started above runs for 3 s and the wait below is 2 s, so the girl wakes while the
    // morning is still opening.
    revealCorrect();
    co_await qb::wait(2);
    if (GirlSkeleton) GirlSkeleton->setAnimation("animation2");
    if (BlanketAnimation) BlanketAnimation->play();
    handOffToWinPanel();
}
