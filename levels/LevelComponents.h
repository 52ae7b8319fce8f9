// LevelComponents: the movers and selectable objects that level templates carry, each named after
// its level.
#pragma once

#include "levels/ChoiceLevel.h"
#include "levels/LevelMover.h"
#include "levels/PressLevel.h"
#include "platform/anim/ClipAnimation.h"

// A mover is one declaration: its kind and the name of its level-script field.
using Level4MaskInteract = PullMover<"puzz4">;
using Level10objectmove = DropMover<"puzz10">;
using Level12objectmove = DropMover<"puzz12">;
using Level14objectmove = DropMover<"puzz14">;
using Level18objectmove = DropMover<"puzz18">;
using Level20MoveObject = PullMover<"puzz20">;
using Level23objectmove = DropMover<"puzz23">;
using Level26objectmove = DropMover<"puzz26">;
using Level30objectmove = LevelMover<"puzz30">;  // follows and flies back, reports nothing

// Selectable objects: a press outside a pause reaches the level script. Level 13's stay
// pressable; level 22's react to one press (the collider goes off), level 25's hide themselves.
class Level13Clickable : public qb::Component {
  public:
    ChoiceLevel* puzz13 = nullptr;
    bool isRealobj = false;  // told to the level script on every press

    static void describe(qb::FieldList<Level13Clickable>& f);
    void onPointerDown() override;
};

class Level22Selectobj : public qb::Component {
  public:
    PressLevel* puzz22 = nullptr;
    qb::Collider2D* col = nullptr;
    qb::ClipAnimation* anim = nullptr;  // its default clip plays on the press

    static void describe(qb::FieldList<Level22Selectobj>& f);
    void onPointerDown() override;
};

class Level25Selectobj : public qb::Component {
  public:
    PressLevel* puzz25 = nullptr;
    qb::GameObject* wind = nullptr;  // shown on the press

    static void describe(qb::FieldList<Level25Selectobj>& f);
    void onPointerDown() override;
};
