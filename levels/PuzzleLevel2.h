// PuzzleLevel2: draw the statue's missing smile: a stroke that begins and ends at the target
// point.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel2 : public StrokeLevel {
  public:
    // A stroke from and to within 1.5 of the target, longer than 0.05, solves.
    PuzzleLevel2() : StrokeLevel("level02", {1.5f, 0.05f}) {}

    qb::SpriteRenderer* Tempbar = nullptr;  // faded in when solved
    qb::SkeletonAnimation* StatueAnimation = nullptr;

    static void describe(qb::FieldList<PuzzleLevel2>& f);

    qb::Sequence OnTaskComplete() override;
};
