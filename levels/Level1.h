// Level1: the older first level: rub the wall away to find the boy. It never reaches the win
// panel.
#pragma once

#include "levels/LevelScript.h"

class Level1 : public LevelScript {
  public:
    Level1() : LevelScript("level1_erase", Wiring::Older) {}

    qb::EraseSurface* boyprogress = nullptr;
    qb::GameObject* erasablesprite = nullptr;  // carries the erase surface and its manager
    bool isTaskFinish = false;
    float progress = 0;  // erased percentage

    static void describe(qb::FieldList<Level1>& f);

    // After the older wiring (no close hook, no hint-button placement): the camera for the erase
    // surface.
    void firstFrame() override;
    // Unlike the frame's erase pattern, the pause does not stop these.
    void onPointerDrag() override;
    void onPointerUp() override;
};
