// Level26objectmove: the movers of level 26; the real one reports its release to PuzzleLevel26.
#pragma once

#include "levels/DropMover.h"

class Level26objectmove : public DropMover {
  public:
    DropLevel* puzz26 = nullptr;  // PuzzleLevel26

    static void describe(qb::FieldList<Level26objectmove>& f);

  protected:
    DropLevel* level() const override { return puzz26; }
};
