// PuzzleLevel4: the crown's move and the unmasking.
#include "levels/PuzzleLevel4.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/core/Tweens.h"

// Plays the solved scene with overlapping tweens: the crown glides to its new owner in half a
// second while the second mask dissolves over a full one. The sequence itself does not wait for
// either before handing off to the win panel.
QB_REGISTER_COMPONENT(PuzzleLevel4);

void PuzzleLevel4::describe(qb::FieldList<PuzzleLevel4>& f) {
    describeFrame(f);
    f("mask1container", &PuzzleLevel4::mask1container)("mask2container",
                                                       &PuzzleLevel4::mask2container);
    f("fx_mask2", &PuzzleLevel4::fx_mask2)("crownimg", &PuzzleLevel4::crownimg);
    f("crowncontainer", &PuzzleLevel4::crowncontainer);
    f("RealMissworldSkeleton", &PuzzleLevel4::RealMissworldSkeleton);
    f("FakeMissworldSkeleton", &PuzzleLevel4::FakeMissworldSkeleton);
}

qb::Sequence PuzzleLevel4::OnTaskComplete() {
    hideHintButton();
    if (crownimg && crowncontainer) {
        // Passing true keeps the crown where it is on screen when its parent changes, so the
        // tweens below start from there and bring it to the container's origin, upright and at
        // scale 1.
        crownimg->setParent(crowncontainer, true);
        qb::Tweens::scale(*crownimg, qb::Vec3{1, 1, 1}, 0.5);
        qb::Tweens::rotateLocal(*crownimg, 0, 0.5);
        qb::Tweens::moveLocal(*crownimg, {0, 0, 0}, 0.5);
    }
    if (mask1container) mask1container->setActive(false);
    if (fx_mask2) {
        qb::SpriteDissolveEffect* dissolve = fx_mask2;
        qb::Tweens::value(*dissolve, 0, 1, 1, [dissolve](float v) {
            dissolve->dissolveAmount = v;
        }).onComplete([this] {
            // This runs only when the dissolve ends, so the unmasked faces and their new
            // animations depend on fx_mask2 being set.
            if (mask2container) mask2container->setActive(false);
            if (RealMissworldSkeleton) RealMissworldSkeleton->setAnimation("2", true);
            if (FakeMissworldSkeleton) FakeMissworldSkeleton->setAnimation("animation2", true);
        });
    }
    revealCorrect();
    if (HintsContainer) HintsContainer->setActive(false);
    handOffToWinPanel();
    co_await qb::wait(1);
    // The crown's clip is enabled after one second, when the 0.5 s tweens on the same transform
    // are done.
    if (crownimg)
        if (auto* clip = crownimg->gameObject().getComponent<qb::ClipAnimation>())
            clip->setEnabled(true);
}
