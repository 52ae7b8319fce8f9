// PressLevel: a level script solved by a press on any of its selectable objects (levels 22, 25).
#pragma once

#include "levels/LevelScript.h"

class PressLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    virtual void CheckTaskCompletion() = 0;
};
