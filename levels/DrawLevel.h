// DrawLevel: a level script solved by a pencil stroke that begins and ends near its target point
// (levels 2, 8, 11 and the other drawing levels).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "levels/LevelScript.h"

class DrawLevel : public LevelScript {
  public:
    // How near the target a stroke must begin and end, and how far apart its ends must lie (none:
    // a tap on the target solves).
    explicit DrawLevel(std::string texts, float radius = 1.5f,
                       std::optional<float> minLength = 0.05f)
        : LevelScript(std::move(texts)), radius_(radius), minLength_(minLength) {}

    qb::SpriteRenderer* fadealert = nullptr;  // red overlay of the wrong-answer flash
    qb::Transform* Targetpoint = nullptr;
    Stroke stroke;

    // On release: a stroke that reaches the target solves once; anything else flashes red.
    void CheckTaskCompletion();
    virtual qb::Sequence OnTaskComplete() = 0;

    void update() override { strokeFollowStep(stroke); }
    void onPointerDown() override { strokePress(stroke); }
    void onPointerDrag() override { strokeDrag(stroke); }
    void onPointerUp() override;

  protected:
    template <class T>
    static void describeDrawing(qb::FieldList<T>& f) {
        f("fadealert", &T::fadealert)("Targetpoint", &T::Targetpoint);
        describeStroke(f);
    }

  private:
    float radius_;
    std::optional<float> minLength_;
};
