// PuzzleLevel1: drag the object onto the hidden figure's place; the wall and figure appear, the
// object dissolves.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteDissolveEffect.h"

class PuzzleLevel1 : public LevelScript {
  public:
    PuzzleLevel1() : LevelScript("level01") {}

    qb::SpriteRenderer* secretloversprite = nullptr;
    qb::SpriteRenderer* wallsprite = nullptr;
    qb::SpriteDissolveEffect* fx = nullptr;
    qb::Transform* successtarget = nullptr;
    qb::SkeletonAnimation* BoyAnimation = nullptr;
    qb::SkeletonAnimation* GirlAnimation = nullptr;
    qb::Vec3 pos{};

    static void describe(qb::FieldList<PuzzleLevel1>& f);

    void CheckTaskCompletion();
    void OnTaskComplete();

    void update() override { dragFollowStep(); }
    void onPointerDown() override { dragPress(); }
    void onPointerUp() override;
};
