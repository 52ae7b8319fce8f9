// PullLevel: a level script told how far its real mover was pulled from its parent (levels 4, 20).
#pragma once

#include "levels/LevelScript.h"

class PullLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    // The mover's and its parent's world positions at the release, before it flies back.
    virtual void CheckTaskCompletion(qb::Vec3 curposm, qb::Vec3 parentpos) = 0;
};
