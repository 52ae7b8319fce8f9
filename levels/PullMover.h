// PullMover: a mover whose release the real one reports with its parent's position (levels 4, 20).
#pragma once

#include "levels/PointerFollower.h"
#include "levels/PullLevel.h"

class PullMover : public PointerFollower {
  public:
    bool isRealMask = false;  // clear: a decoy that only flies back

  protected:
    template <class T>
    static void describePull(qb::FieldList<T>& f, PullLevel* T::*level, const char* levelName) {
        f(levelName, level)("isRealMask", &T::isRealMask);
        describeFollower(f);
    }

    virtual PullLevel* level() const = 0;
    qb::Camera* followCamera() const override;
    void reportRelease() override;
};
