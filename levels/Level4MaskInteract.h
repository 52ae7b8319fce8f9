// Level4MaskInteract: the masks of level 4; the real one reports how far it was pulled to
// PuzzleLevel4.
#pragma once

#include "levels/PullMover.h"

class Level4MaskInteract : public PullMover {
  public:
    PullLevel* puzz4 = nullptr;  // PuzzleLevel4

    static void describe(qb::FieldList<Level4MaskInteract>& f);

  protected:
    PullLevel* level() const override { return puzz4; }
};
