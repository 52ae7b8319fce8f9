// PuzzleLevel7: give the juggler her missing third ball: a stroke, or a mere tap, at the empty
// spot in her juggling.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel7 : public StrokeLevel {
  public:
    // Both ends within 1.5 of the target solve, however short the stroke: a tap is enough.
    PuzzleLevel7() : StrokeLevel("level07", {1.5f, std::nullopt}) {}

    qb::SkeletonAnimation* CircusGirlAnimation = nullptr;

    static void describe(qb::FieldList<PuzzleLevel7>& f);

    qb::Sequence OnTaskComplete() override;
};
