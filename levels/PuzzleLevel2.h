// PuzzleLevel2: draw the statue's missing smile: a stroke that begins and ends at the target
// point.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel2 : public StrokeLevel {
  public:
    PuzzleLevel2() : StrokeLevel("level02") {}

    qb::SpriteRenderer* Tempbar = nullptr;  // faded in when solved
    qb::SkeletonAnimation* StatueAnimation = nullptr;

    static void describe(qb::FieldList<PuzzleLevel2>& f);

    qb::Sequence OnTaskComplete() override;
};
