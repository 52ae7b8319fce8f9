// Level20MoveObject: the movers of level 20; the real one reports how far it was pulled to
// PuzzleLevel20.
#pragma once

#include "levels/PullMover.h"

class Level20MoveObject : public PullMover {
  public:
    PullLevel* puzz20 = nullptr;  // PuzzleLevel20

    static void describe(qb::FieldList<Level20MoveObject>& f);

  protected:
    PullLevel* level() const override { return puzz20; }
};
