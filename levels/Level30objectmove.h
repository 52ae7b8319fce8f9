// Level30objectmove: the movers of level 30: they follow and fly back, and report nothing.
#pragma once

#include "levels/LevelScript.h"
#include "levels/PointerFollower.h"

class Level30objectmove : public PointerFollower {
  public:
    LevelScript* puzz30 = nullptr;  // PuzzleLevel30, for its camera

    static void describe(qb::FieldList<Level30objectmove>& f);

  protected:
    qb::Camera* followCamera() const override { return puzz30 ? puzz30->levelcam : nullptr; }
};
