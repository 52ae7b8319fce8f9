// PuzzleLevel16: carry the bone to the doghouse; the puppy runs out to the girl.
#pragma once

#include "levels/CarryLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel16 : public CarryLevel {
  public:
    PuzzleLevel16() : CarryLevel("level16", 1.1f) {}

    // Both start hidden by their sprite masks and are drawn in full once solved.
    qb::SkeletonAnimation* Girl1Open = nullptr;
    qb::SkeletonAnimation* Dog = nullptr;  // its object's clip carries it out of the doghouse
    qb::GameObject* Girl1 = nullptr;       // the sad girl, hidden once solved

    static void describe(qb::FieldList<PuzzleLevel16>& f);

    qb::Sequence OnTaskComplete() override;
};
