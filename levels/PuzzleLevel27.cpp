// PuzzleLevel27: the moon opens, the night lifts and Santa finds his way.
#include "levels/PuzzleLevel27.h"

#include "platform/core/Tweens.h"

QB_REGISTER_COMPONENT(PuzzleLevel27);

void PuzzleLevel27::describe(qb::FieldList<PuzzleLevel27>& f) {
    describeStrokeLevel(f);
    using L = PuzzleLevel27;
    f("Dark", &L::Dark)("Santa", &L::Santa);
    f("fxcirclefade", &L::fxcirclefade);
}

qb::Sequence PuzzleLevel27::OnTaskComplete() {
    completionPrologue();  // the night stays until the moon is whole
    if (Santa) Santa->setAnimation("animation2");
    if (qb::SpriteCircleFadeEffect* moon = fxcirclefade) {
        qb::SpriteRenderer* dark = Dark;
        qb::Tweens::value(*moon, -0.2f, 0, 1, [moon](float v) {
            moon->offsetAmount = circleShare(v);
        }).onComplete([dark] {
            if (dark) qb::Tweens::fade(*dark, 0, 1);
        });
    }
    co_await qb::wait(2);
    revealCorrect();
    co_await qb::wait(1);
    handOffToWinPanel();
}
