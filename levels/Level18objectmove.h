// Level18objectmove: the movers of level 18; the real one reports its release to PuzzleLevel18.
#pragma once

#include "levels/DropMover.h"

class Level18objectmove : public DropMover {
  public:
    DropLevel* puzz18 = nullptr;  // PuzzleLevel18

    static void describe(qb::FieldList<Level18objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz18; }
};
