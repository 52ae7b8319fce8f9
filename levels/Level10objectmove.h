// Level10objectmove: the movers of level 10; the real one reports its release to PuzzleLevel10.
#pragma once

#include "levels/DropMover.h"

class Level10objectmove : public DropMover {
  public:
    DropLevel* puzz10 = nullptr;  // PuzzleLevel10

    static void describe(qb::FieldList<Level10objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz10; }
};
