// PressLevel: a level script solved by a press on any of its selectable objects (levels 22, 25).
#pragma once

#include "levels/LevelScript.h"

class PressLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    // Whatever object was pressed, the completion sequence starts; the objects react to one
    // press each, so there is no solved flag.
    virtual void CheckTaskCompletion() { startSequence(OnTaskComplete(), "OnTaskComplete"); }
    virtual qb::Sequence OnTaskComplete() = 0;
};
