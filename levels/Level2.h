// Level2: the older second level: drag the magnifier over the statue to find the hidden heart.
// It never reaches the win panel.
#pragma once

#include "levels/LevelScript.h"

class Level2 : public LevelScript {
  public:
    Level2() : LevelScript("level2_drag", Wiring::Older) {}

    qb::GameObject* HeartParticle = nullptr;
    qb::SpriteRenderer* heartsprite = nullptr;  // the target, drawn through its mask until found
    qb::Vec3 pos{};

    static void describe(qb::FieldList<Level2>& f);

    // On release: a drop less than 2.0 from the heart finds it.
    void CheckTaskCompletion();

    // The drag-follow pattern, with the object (+3, +3) from the finger on the phone and no
    // regard for the pause.
    void update() override { dragFollowStep({3, 3, 0}); }
    void onPointerDown() override { dragPress(false); }
    void onPointerUp() override;
};
