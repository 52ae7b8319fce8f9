// PuzzleLevel2: draw the statue's missing smile: a stroke that begins and ends at the target
// point.
#pragma once

#include "levels/LevelScript.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel2 : public LevelScript {
  public:
    PuzzleLevel2() : LevelScript("level02") {}

    qb::SpriteRenderer* fadealert = nullptr;  // red overlay of the wrong-answer flash
    qb::SpriteRenderer* Tempbar = nullptr;    // faded in when solved
    qb::Transform* Targetpoint = nullptr;
    qb::SkeletonAnimation* StatueAnimation = nullptr;
    Stroke stroke;

    static void describe(qb::FieldList<PuzzleLevel2>& f);

    // On release: a stroke from and to within 1.5 of the target, longer than 0.05, solves;
    // anything else flashes red.
    void CheckTaskCompletion();
    qb::Sequence OnTaskComplete();

    void update() override { strokeFollowStep(stroke); }
    void onPointerDown() override { strokePress(stroke); }
    void onPointerDrag() override { strokeDrag(stroke); }
    void onPointerUp() override;
};
