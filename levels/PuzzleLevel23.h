// PuzzleLevel23: the princess needs a gown for the ball; only the one her size, untorn, fits.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel23 : public DropLevel {
  public:
    PuzzleLevel23() : DropLevel("level23") {}

    // The gowns on the rail, one of them the real mover; all four go when she is dressed.
    qb::GameObject* Dress1 = nullptr;
    qb::GameObject* Dress2 = nullptr;
    qb::GameObject* Dress3 = nullptr;
    qb::GameObject* Dress4 = nullptr;
    qb::Transform* target = nullptr;
    qb::SkeletonAnimation* Princess = nullptr;

    static void describe(qb::FieldList<PuzzleLevel23>& f);

    // From the real mover's release: less than 1.3 from the target solves. There is no solved
    // flag; each such drop starts the sequence again.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();
};
