// PuzzleLevel14: the crab snips the girl's T-shirt off, and the sea rolls in for her swim.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel14 : public DropLevel {
  public:
    PuzzleLevel14() : DropLevel("level14") {}

    qb::GameObject* Tshirt = nullptr;
    qb::Transform* target = nullptr;
    qb::ClipAnimation* seawaveanimation = nullptr;  // its object's wave effect starts off
    qb::SkeletonAnimation* Girl = nullptr;

    static void describe(qb::FieldList<PuzzleLevel14>& f);

    // From the real mover's release: less than 0.5 from the target solves. There is no solved
    // flag; each such drop starts the sequence again.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();

  protected:
    void firstFrame() override;
};
