// PuzzleLevel9: stop the sweeping marker in the green window; the boy's shot scores.
#pragma once

#include "levels/SweepLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel9 : public SweepLevel {
  public:
    PuzzleLevel9() : SweepLevel("level09") {}

    qb::SkeletonAnimation* Boy1 = nullptr;

    static void describe(qb::FieldList<PuzzleLevel9>& f);

    // A press in the window solves; a miss has no feedback besides the freeze.
    void CheckTaskCompletion() override;
    qb::Sequence OnTaskComplete();
};
