// PuzzleLevel5: swipe across the beautiful girl; she twirls and flowers burst around her.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel5 : public LevelScript {
  public:
    PuzzleLevel5() : LevelScript("level05") {}

    qb::SkeletonAnimation* BeautifulGirlSkeleton = nullptr;
    qb::GameObject* FlowerParticle = nullptr;  // shown when solved
    // Screen pixels from the lower-left corner, never converted to the world.
    qb::Vec3 pos{};      // the pointer, each frame of a swipe
    qb::Vec3 downpos{};  // at the press
    qb::Vec3 lastpos{};  // at the release

    static void describe(qb::FieldList<PuzzleLevel5>& f);

    // On release: the press and the release seen from the lower-left corner in directions more
    // than 0.05 apart (as unit vectors) solve; a tap, or a swipe towards that corner, does not.
    void CheckTaskCompletion();
    qb::Sequence OnTaskComplete();

    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
};
