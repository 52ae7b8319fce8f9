// PuzzleLevel25: two children melting in the heat beside a fan that is not plugged in.
#pragma once

#include "levels/PressLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel25 : public PressLevel {
  public:
    PuzzleLevel25() : PressLevel("level25") {}

    qb::GameObject* Fan = nullptr;  // its blades standing still, which the running ones replace
    qb::SkeletonAnimation* Girl = nullptr;
    qb::SkeletonAnimation* Boy = nullptr;

    static void describe(qb::FieldList<PuzzleLevel25>& f);

    // From the plug's press (there is no wrong choice): the first steps run before the plug
    // shows the running fan and hides itself.
    qb::Sequence OnTaskComplete() override;
};
