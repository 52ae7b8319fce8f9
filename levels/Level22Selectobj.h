// Level22Selectobj: an object of level 22 that solves it with one press, plays its clip and then
// reacts no more.
#pragma once

#include "levels/PressLevel.h"
#include "platform/anim/ClipAnimation.h"

class Level22Selectobj : public qb::Component {
  public:
    PressLevel* puzz22 = nullptr;  // PuzzleLevel22
    qb::Collider2D* col = nullptr;
    qb::ClipAnimation* anim = nullptr;

    static void describe(qb::FieldList<Level22Selectobj>& f);

    // Nothing while paused.
    void onPointerDown() override;
};
