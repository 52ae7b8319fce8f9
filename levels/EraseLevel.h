// EraseLevel: a level script solved by rubbing away one erase surface past a share of it
// (levels 3, 19).
#pragma once

#include "levels/LevelScript.h"

class EraseLevel : public LevelScript {
  public:
    // More than `threshold` per cent of the surface rubbed away solves, tested on release.
    EraseLevel(std::string texts, float threshold)
        : LevelScript(std::move(texts)), threshold_(threshold) {}

    float progress = 0;  // erased percentage, read on every drag

    void CheckTaskCompletion() {
        if (eraseRelease(surface(), progress, threshold_))
            startSequence(OnTaskComplete(), "OnTaskComplete");
    }
    virtual qb::Sequence OnTaskComplete() = 0;

    void onPointerDrag() override { eraseDrag(surface(), progress); }
    void onPointerUp() override { CheckTaskCompletion(); }

  protected:
    virtual qb::EraseSurface* surface() const = 0;  // the level's own field
    void firstFrame() override { giveCamera(surface()); }

  private:
    float threshold_;
};
