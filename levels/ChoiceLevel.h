// ChoiceLevel: a level script told on every press whether the pressed object is the right one
// (level 13).
#pragma once

#include "levels/LevelScript.h"

class ChoiceLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    virtual void CheckTaskCompletion(bool isreal) = 0;
};
