// Level13Clickable: an object of level 13 chosen by a press; every press tells PuzzleLevel13
// whether it is the right one.
#pragma once

#include "levels/ChoiceLevel.h"

class Level13Clickable : public qb::Component {
  public:
    ChoiceLevel* puzz13 = nullptr;  // PuzzleLevel13
    bool isRealobj = false;

    static void describe(qb::FieldList<Level13Clickable>& f);

    // Nothing while paused; the object stays pressable.
    void onPointerDown() override;
};
