// PuzzleLevel22: two girls stranded on a tiny island: the message in a bottle calls for help.
#pragma once

#include "levels/PressLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel22 : public PressLevel {
  public:
    PuzzleLevel22() : PressLevel("level22") {}

    qb::GameObject* Bottel = nullptr;  // drifts off on its own clip, hidden 3 s after the press
    qb::SkeletonAnimation* Girl1 = nullptr;
    qb::SkeletonAnimation* Girl2 = nullptr;

    static void describe(qb::FieldList<PuzzleLevel22>& f);

    qb::Sequence OnTaskComplete() override;
};
