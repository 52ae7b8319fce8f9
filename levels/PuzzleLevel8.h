// PuzzleLevel8: draw the missing half of the moon; the full moon turns a boy into a monster.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel8 : public StrokeLevel {
  public:
    // A stroke from and to within 1.5 of the moon, longer than 0.05, solves.
    PuzzleLevel8() : StrokeLevel("level08", {1.5f, 0.05f}) {}

    qb::GameObject* Fullmoon = nullptr;  // hidden until solved
    qb::GameObject* HalfMoon = nullptr;
    qb::SkeletonAnimation* Boy1 = nullptr;    // runs off to the left
    qb::SkeletonAnimation* Boy2 = nullptr;    // cries
    qb::SkeletonAnimation* Boy3 = nullptr;    // the one the full moon changes
    qb::SkeletonAnimation* Moster = nullptr;  // what he turns into, hidden until solved

    static void describe(qb::FieldList<PuzzleLevel8>& f);

    qb::Sequence OnTaskComplete() override;
};
