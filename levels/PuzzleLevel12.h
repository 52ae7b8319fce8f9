// PuzzleLevel12: give the sad girl back her heart: the real heart dropped on her chest solves.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel12 : public DropLevel {
  public:
    PuzzleLevel12() : DropLevel("level12") {}

    qb::GameObject* Heart = nullptr;  // hidden when solved, as are Coins and Girlwithoutheart
    qb::GameObject* Coins = nullptr;
    qb::Transform* target = nullptr;
    qb::GameObject* Girlwithoutheart = nullptr;
    qb::SkeletonAnimation* Girlwithheart = nullptr;  // its object is hidden until solved

    static void describe(qb::FieldList<PuzzleLevel12>& f);

    // From the real mover's release: within 1.3 of the target solves. There is no solved flag;
    // the sequence hides the movers at once.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();
};
