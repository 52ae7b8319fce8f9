// PuzzleLevel6: rub the moon out of the night sky; the sun behind it brings the morning and the
// sleeping girl wakes.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteCircleFadeEffect.h"

class PuzzleLevel6 : public LevelScript {
  public:
    PuzzleLevel6() : LevelScript("level06") {}

    qb::SpriteRenderer* flash = nullptr;                 // its first child shows with it
    qb::SpriteCircleFadeEffect* fxcirclefade = nullptr;  // the morning, opened from its centre
    // Two erase surfaces, each with its manager on its object: the whole night sky, and the
    // patch of it over the sun, the only one whose rubbing counts.
    qb::EraseSurface* NightFull = nullptr;
    qb::EraseSurface* NightSun = nullptr;
    qb::ClipAnimation* BlanketAnimation = nullptr;
    qb::SkeletonAnimation* GirlSkeleton = nullptr;
    qb::GameObject* BatParticle = nullptr;  // shown as the night goes
    float progress = 0;                     // erased percentage of NightSun

    static void describe(qb::FieldList<PuzzleLevel6>& f);

    // On release: more than 70 % of the sun's patch rubbed away solves.
    void CheckTaskCompletion();
    qb::Sequence OnTaskComplete();

    void firstFrame() override;
    void onPointerDrag() override { eraseDrag(NightSun, progress); }
    void onPointerUp() override;
};
