// PuzzleLevel8: the full moon and the monster.
#include "levels/PuzzleLevel8.h"

#include "platform/core/Tweens.h"

QB_REGISTER_COMPONENT(PuzzleLevel8);

void PuzzleLevel8::describe(qb::FieldList<PuzzleLevel8>& f) {
    describeStrokeLevel(f);
    f("Fullmoon", &PuzzleLevel8::Fullmoon)("HalfMoon", &PuzzleLevel8::HalfMoon);
    f("Boy1", &PuzzleLevel8::Boy1)("Boy2", &PuzzleLevel8::Boy2)("Boy3", &PuzzleLevel8::Boy3);
    f("Moster", &PuzzleLevel8::Moster);
}

qb::Sequence PuzzleLevel8::OnTaskComplete() {
    completionPrologue();
    revealCorrect();
    if (Boy1) {
        // The mirrored scale turns him round; a flip flag on top would turn him back.
        qb::Transform& boy = Boy1->transform();
        boy.setLocalScale({-0.6f, 0.6f, 1});
        Boy1->setTimeScale(3);
        Boy1->setAnimation("walk");
        qb::Tweens::moveX(boy, boy.position().x - 5, 1).setEase(qb::Ease::Flash);
    }
    if (Boy2) Boy2->setAnimation("cry");
    if (Boy3) Boy3->gameObject().setActive(false);
    if (Moster) Moster->gameObject().setActive(true);
    if (Fullmoon) Fullmoon->setActive(true);
    if (HalfMoon) HalfMoon->setActive(false);
    co_await qb::wait(1);
    handOffToWinPanel();
}
