// Level12objectmove: the movers of level 12; the real one reports its release to PuzzleLevel12.
#pragma once

#include "levels/DropMover.h"

class Level12objectmove : public DropMover {
  public:
    DropLevel* puzz12 = nullptr;  // PuzzleLevel12

    static void describe(qb::FieldList<Level12objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz12; }
};
