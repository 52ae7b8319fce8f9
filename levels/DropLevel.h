// DropLevel: a level script told where its real mover was let go (levels 10, 12, 14, 18, 23, 26).
#pragma once

#include "levels/LevelScript.h"

class DropLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    // The mover's world position at the release, before it flies back.
    virtual void CheckTaskCompletion(qb::Vec3 pos) = 0;
};
