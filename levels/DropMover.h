// DropMover: a mover whose release the real one reports as a position (levels 10, 12, 14, 18,
// 23, 26); each level's class names its level-script reference.
#pragma once

#include "levels/DropLevel.h"
#include "levels/PointerFollower.h"

class DropMover : public PointerFollower {
  public:
    bool isRealobj = false;  // clear: a decoy that only flies back

  protected:
    template <class T>
    static void describeDrop(qb::FieldList<T>& f, DropLevel* T::*level, const char* levelName) {
        f(levelName, level)("isRealobj", &T::isRealobj);
        describeFollower(f);
    }

    virtual DropLevel* level() const = 0;
    qb::Camera* followCamera() const override;
    void reportRelease() override;
};
