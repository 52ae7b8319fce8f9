// PuzzleLevel28: two hikers reach the lookout and the valley is lost in fog; rub the fog away and
// they see the view.
#pragma once

#include "levels/EraseLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel28 : public EraseLevel {
  public:
    PuzzleLevel28() : EraseLevel("level28", 50) {}  // more than half the fog rubbed away solves
    static void describe(qb::FieldList<PuzzleLevel28>& f);
    qb::Sequence OnTaskComplete() override;

    // The fog over the valley; its object carries the surface's manager too.
    qb::EraseSurface* Fog = nullptr;
    // The two hikers, who cheer at the view.
    qb::SkeletonAnimation* GirlSkeleton = nullptr;
    qb::SkeletonAnimation* BoySkeleton = nullptr;

  protected:
    qb::EraseSurface* surface() const override { return Fog; }
};
