// DropLevel: a level script told where its real mover was let go (levels 10, 12, 14, 18, 23, 26).
#pragma once

#include <string>

#include "levels/LevelScript.h"
#include "platform/core/Engine.h"

class DropLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;
    // The mover's world position at the release, before it flies back.
    virtual void CheckTaskCompletion(qb::Vec3 pos) = 0;

  protected:
    // True when pos lies less than reach (strict) from the target's world position, a distance
    // that is not finite never; the distance goes to the log either way.
    bool dropReaches(qb::Vec3 pos, const qb::Transform* target, float reach) const {
        if (!target) return false;
        const float d = qb::distance(pos, target->position());
        engine().log().write(gameObject().name() + ": dropped " + std::to_string(d) +
                             " from the target");
        return within(pos, target->position(), reach);
    }
};
