// PuzzleLevel19: rub away the cloth over the table; the girl's lost kitten was under it.
#pragma once

#include "levels/EraseLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel19 : public EraseLevel {
  public:
    PuzzleLevel19() : EraseLevel("level19", 70) {}

    // The cloth over the table, whose object carries the surface's manager too, and the girl
    // who looks for her kitten.
    qb::EraseSurface* Cloth = nullptr;
    qb::SkeletonAnimation* GirlSkeleton = nullptr;

    static void describe(qb::FieldList<PuzzleLevel19>& f);

    qb::Sequence OnTaskComplete() override;

  protected:
    qb::EraseSurface* surface() const override { return Cloth; }
};
