// PuzzleLevel3: rub away the bridge under the grumpy old man; he falls into the river.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel3 : public LevelScript {
  public:
    PuzzleLevel3() : LevelScript("level03") {}

    qb::EraseSurface* bridgeprogress = nullptr;  // its object carries the surface's manager too
    qb::SkeletonAnimation* GirlSkeleton = nullptr;
    qb::SkeletonAnimation* OldmanSkeleton = nullptr;  // its object has a RigidBody2D, off
    float progress = 0;                               // erased percentage

    static void describe(qb::FieldList<PuzzleLevel3>& f);

    // On release: more than half the bridge rubbed away solves.
    void CheckTaskCompletion();
    qb::Sequence OnTaskComplete();

    void firstFrame() override { giveCamera(bridgeprogress); }
    void onPointerDrag() override { eraseDrag(bridgeprogress, progress); }
    void onPointerUp() override { CheckTaskCompletion(); }
};
