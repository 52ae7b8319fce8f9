// PuzzleLevel4: pull the mask off the false Miss World; the crown goes to the real one.
#pragma once

#include "levels/PullLevel.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteDissolveEffect.h"

class PuzzleLevel4 : public PullLevel {
  public:
    PuzzleLevel4() : PullLevel("level04", 1.0f) {}

    qb::GameObject* mask1container = nullptr;
    qb::GameObject* mask2container = nullptr;
    qb::SpriteDissolveEffect* fx_mask2 = nullptr;
    qb::Transform* crownimg = nullptr;  // its clip animation stays off until the end
    qb::Transform* crowncontainer = nullptr;
    qb::SkeletonAnimation* RealMissworldSkeleton = nullptr;
    qb::SkeletonAnimation* FakeMissworldSkeleton = nullptr;

    static void describe(qb::FieldList<PuzzleLevel4>& f);

    // The real mask pulled more than 1.0 from its parent solves; the sequence hides the masks at
    // once.
    qb::Sequence OnTaskComplete() override;
};
