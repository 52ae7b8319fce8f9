// PullLevel: a level script told how far its real mover was pulled from its parent (levels 4, 20).
#pragma once

#include <string>
#include <utility>

#include "levels/LevelScript.h"

class PullLevel : public LevelScript {
  public:
    // pull: how far (strictly, in world units) from its parent the real mover must be let go.
    PullLevel(std::string texts, float pull) : LevelScript(std::move(texts)), pull_(pull) {}

    // The mover's and its parent's world positions at the release, before it flies back. Pulled
    // far enough starts the completion sequence, at every such release: there is no solved flag.
    virtual void CheckTaskCompletion(qb::Vec3 curposm, qb::Vec3 parentpos) {
        if (apart(curposm, parentpos, pull_)) startSequence(OnTaskComplete(), "OnTaskComplete");
    }
    virtual qb::Sequence OnTaskComplete() = 0;

  private:
    float pull_;
};
