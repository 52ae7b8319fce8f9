// StrokeLevel: a level solved by a pencil stroke that begins and ends near its target point
// (levels 2, 8, 11); any other stroke flashes red and the player may draw again at once.
#pragma once

#include "levels/LevelScript.h"

class StrokeLevel : public LevelScript {
  public:
    using LevelScript::LevelScript;

    qb::SpriteRenderer* fadealert = nullptr;  // red overlay of the wrong-answer flash
    qb::Transform* Targetpoint = nullptr;
    Stroke stroke;

    // On release: a stroke from and to within 1.5 of the target, longer than 0.05, solves.
    void CheckTaskCompletion();
    virtual qb::Sequence OnTaskComplete() = 0;

    void update() override { strokeFollowStep(stroke); }
    void onPointerDown() override { strokePress(stroke); }
    void onPointerDrag() override { strokeDrag(stroke); }
    void onPointerUp() override {
        if (strokeRelease(stroke)) CheckTaskCompletion();
    }

  protected:
    template <class T>
    static void describeStrokeLevel(qb::FieldList<T>& f) {
        describeFrame(f);
        f("fadealert", &T::fadealert)("Targetpoint", &T::Targetpoint);
        describeStroke(f);
    }
};
