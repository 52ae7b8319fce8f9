// PuzzleLevel30: cut the bomb's burning fuse with a stroke across it, before it reaches the bomb.
#pragma once

#include "levels/StrokeLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel30 : public StrokeLevel {
  public:
    // Both ends within 2 of the fuse and more than 0.1 apart; the pencil stays where the last
    // stroke ended, and a stroke that misses shows nothing.
    PuzzleLevel30()
        : StrokeLevel("level30", {2.0f, 0.1f},
                      {.pencilOnlyWhileDrawing = false, .wrongStrokeFlashes = false}) {}

    qb::ClipAnimation* bombfade = nullptr;  // its default clip: the bomb fizzles and fades
    qb::GameObject* Pakkad = nullptr;       // the burning fuse, hidden once cut
    qb::SkeletonAnimation* Girl = nullptr;

    static void describe(qb::FieldList<PuzzleLevel30>& f);

    qb::Sequence OnTaskComplete() override;
};
