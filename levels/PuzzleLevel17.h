// PuzzleLevel17: carry the sprinkler onto the lawn; the bush fades and the water cools the kids.
#pragma once

#include "levels/CarryLevel.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/ParticleSystem.h"

class PuzzleLevel17 : public CarryLevel {
  public:
    PuzzleLevel17() : CarryLevel("level17", 2.0f) {}

    qb::SpriteRenderer* Bush = nullptr;  // faded away once solved
    qb::ParticleSystem* ParticleWater = nullptr;
    qb::SkeletonAnimation* Girl = nullptr;
    qb::SkeletonAnimation* Boy = nullptr;

    static void describe(qb::FieldList<PuzzleLevel17>& f);

    qb::Sequence OnTaskComplete() override;
};
