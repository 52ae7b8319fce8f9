// PuzzleLevel11: draw the prince a sword; he frightens the monster, climbs to the princess and cuts
// the four threads that hold her.
#pragma once

#include <vector>

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel11 : public StrokeLevel {
  public:
    PuzzleLevel11() : StrokeLevel("level11", {1.5f, 0.05f}) {}

    // The first four of each are used: thread k is hidden as its particles are shown.
    std::vector<qb::GameObject*> threads;
    std::vector<qb::GameObject*> threadparticle;
    qb::SkeletonAnimation* Prince = nullptr;
    qb::SkeletonAnimation* Princess = nullptr;
    qb::SkeletonAnimation* Monster = nullptr;

    static void describe(qb::FieldList<PuzzleLevel11>& f);

    qb::Sequence OnTaskComplete() override;

  private:
    void cutThread(size_t k);
};
