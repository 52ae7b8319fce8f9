// PuzzleLevel24: the "ghost" that frightens the girl is her brother under a blanket; rub it away.
#pragma once

#include "levels/EraseLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel24 : public EraseLevel {
  public:
    PuzzleLevel24() : EraseLevel("level24", 60) {}

    // The blanket over the boy, whose object carries the surface's manager too: more than 60
    // per cent of it rubbed away solves. The girl it frightens, and the boy under it.
    qb::EraseSurface* blanket = nullptr;
    qb::SkeletonAnimation* GirlSkeleton = nullptr;
    qb::SkeletonAnimation* BoySkeleton = nullptr;

    // Both of them laugh, and two seconds later the win panel is on its way.
    qb::Sequence OnTaskComplete() override;

    static void describe(qb::FieldList<PuzzleLevel24>& f);

  protected:
    qb::EraseSurface* surface() const override { return blanket; }
};
