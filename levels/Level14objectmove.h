// Level14objectmove: the movers of level 14; the real one reports its release to PuzzleLevel14.
#pragma once

#include "levels/DropMover.h"

class Level14objectmove : public DropMover {
  public:
    DropLevel* puzz14 = nullptr;  // PuzzleLevel14

    static void describe(qb::FieldList<Level14objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz14; }
};
