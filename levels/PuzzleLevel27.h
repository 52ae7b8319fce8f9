// PuzzleLevel27: Santa is lost on a dark rooftop; draw the moon in the sky and its light shows him
// the chimney.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteCircleFadeEffect.h"

class PuzzleLevel27 : public StrokeLevel {
  public:
    // Both ends within 1.5 of the moon's place and more than 0.05 apart: a tap there flashes red.
    PuzzleLevel27() : StrokeLevel("level27", {1.5f, 0.05f}) {}

    qb::SpriteRenderer* Dark = nullptr;  // the night over the scene, lifted when solved
    // The moon, opened from its centre: its fade offset runs from -0.2 (shut) to 0 (whole).
    qb::SpriteCircleFadeEffect* fxcirclefade = nullptr;
    qb::SkeletonAnimation* Santa = nullptr;

    static void describe(qb::FieldList<PuzzleLevel27>& f);

    qb::Sequence OnTaskComplete() override;
    // The circle fade's own amount for an offset: its radius as a share of the whole, the offsets
    // -0.2 to 0 spread over 0 to 1.
    static float circleShare(float offset) { return (offset + 0.2f) / 0.2f; }
};
