// PuzzleLevel20: a costume party where one masked guest is a ninja in disguise: pull off the
// right mask.
#pragma once

#include "levels/PullLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel20 : public PullLevel {
  public:
    PuzzleLevel20() : PullLevel("level20", 1.5f) {}

    qb::GameObject* skirt = nullptr;  // the disguise, hidden when solved
    qb::SkeletonAnimation* Assassin = nullptr;
    qb::SkeletonAnimation* boy = nullptr;

    static void describe(qb::FieldList<PuzzleLevel20>& f);

    // The real mask pulled more than 1.5 from its place solves. In this scene the mask belongs
    // to the disguise, so it goes with it and cannot be pulled again.
    qb::Sequence OnTaskComplete() override;
};
