// Level25Selectobj: an object of level 25 that solves it with one press, shows the wind and
// hides itself.
#pragma once

#include "levels/PressLevel.h"

class Level25Selectobj : public qb::Component {
  public:
    PressLevel* puzz25 = nullptr;  // PuzzleLevel25
    qb::GameObject* wind = nullptr;

    static void describe(qb::FieldList<Level25Selectobj>& f);

    // Nothing while paused.
    void onPointerDown() override;
};
