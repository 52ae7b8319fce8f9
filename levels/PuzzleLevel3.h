// PuzzleLevel3: rub away the bridge under the grumpy old man; he falls into the river.
#pragma once

#include "levels/EraseLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel3 : public EraseLevel {
  public:
    // More than half the bridge rubbed away solves.
    PuzzleLevel3() : EraseLevel("level03", 50) {}

    qb::EraseSurface* bridgeprogress = nullptr;  // its object carries the surface's manager too
    qb::SkeletonAnimation* GirlSkeleton = nullptr;
    qb::SkeletonAnimation* OldmanSkeleton = nullptr;  // its object has a RigidBody2D, off

    static void describe(qb::FieldList<PuzzleLevel3>& f);

    qb::Sequence OnTaskComplete() override;

  protected:
    qb::EraseSurface* surface() const override { return bridgeprogress; }
};
