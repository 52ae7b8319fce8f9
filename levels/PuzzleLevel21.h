// PuzzleLevel21: a surprise party for a sad birthday girl: carry the cake to her table.
#pragma once

#include "levels/CarryLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel21 : public CarryLevel {
  public:
    PuzzleLevel21() : CarryLevel("level21", 1.5f) {}

    qb::SkeletonAnimation* Girl1Open = nullptr;  // the glad birthday girl, masked away until solved
    qb::SkeletonAnimation* Girl2 = nullptr;
    qb::SkeletonAnimation* Girl3 = nullptr;  // hides behind the sofa until she jumps out
    qb::GameObject* Girl1 = nullptr;         // the sad birthday girl
    qb::GameObject* Girl3Open = nullptr;     // Girl3's head peeking over the sofa

    static void describe(qb::FieldList<PuzzleLevel21>& f);

    qb::Sequence OnTaskComplete() override;
};
