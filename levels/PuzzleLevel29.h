// PuzzleLevel29: draw the girl a new balloon where hers burst: a stroke that begins and ends at
// the end of her string.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel29 : public StrokeLevel {
  public:
    // A stroke from and to within 1.5 of the target, longer than 0.05, solves.
    PuzzleLevel29() : StrokeLevel("level29", {1.5f, 0.05f}) {}

    qb::SkeletonAnimation* Girl1 = nullptr;  // the girl whose balloon burst
    qb::SkeletonAnimation* Girl2 = nullptr;  // the friend who was proud of the biggest one
    qb::SkeletonAnimation* Girl3 = nullptr;  // the friend who claps

    static void describe(qb::FieldList<PuzzleLevel29>& f);

    qb::Sequence OnTaskComplete() override;
};
