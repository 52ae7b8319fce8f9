// PuzzleLevel1: drag the object onto the hidden figure's place; the wall and figure appear, the
// object dissolves.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteDissolveEffect.h"

class PuzzleLevel1 : public LevelScript {
  public:
    PuzzleLevel1() : LevelScript("level01") {}

    // The hidden figure and the wall before it, masked until the level is solved.
    qb::SpriteRenderer *secretloversprite = nullptr, *wallsprite = nullptr;
    qb::SpriteDissolveEffect* fx = nullptr;  // dissolves the dragged object at the end
    qb::Transform* successtarget = nullptr;
    qb::SkeletonAnimation *BoyAnimation = nullptr, *GirlAnimation = nullptr;
    qb::Vec3 pos{};

    static void describe(qb::FieldList<PuzzleLevel1>& f);

    void CheckTaskCompletion();
    void OnTaskComplete();

    void update() override { dragFollowStep(); }
    void onPointerDown() override { dragPress(); }
    void onPointerUp() override;
};
