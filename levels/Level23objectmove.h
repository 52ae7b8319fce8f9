// Level23objectmove: the movers of level 23; the real one reports its release to PuzzleLevel23.
#pragma once

#include "levels/DropMover.h"

class Level23objectmove : public DropMover {
  public:
    DropLevel* puzz23 = nullptr;  // PuzzleLevel23

    static void describe(qb::FieldList<Level23objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz23; }
};
