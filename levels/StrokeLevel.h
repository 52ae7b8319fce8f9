// StrokeLevel: a level script solved by a stroke that begins and ends near its target point, with
// the red flash for any other stroke where the level has one (levels 2, 7, 8, 11, 27, 29, 30).
#pragma once

#include <optional>

#include "levels/LevelScript.h"

class StrokeLevel : public LevelScript {
  public:
    // How near the stroke's ends must come to the target (strict), and how far apart they must
    // lie, if at all (strict): without a minimum length a tap on the target solves.
    struct Reach {
        float radius = 1.5f;
        std::optional<float> minLength;
    };

    // What the player sees of the pencil and of a stroke that misses.
    struct Feedback {
        bool pencilOnlyWhileDrawing = true;  // false: left where the last stroke ended (level 30)
        bool wrongStrokeFlashes = true;      // false: a miss shows nothing at all (level 30)
    };

    StrokeLevel(std::string texts, Reach reach, Feedback feedback)
        : LevelScript(std::move(texts)), reach_(reach), feedback_(feedback) {}
    StrokeLevel(std::string texts, Reach reach)
        : StrokeLevel(std::move(texts), reach, Feedback{}) {}

    qb::SpriteRenderer* fadealert = nullptr;  // red overlay of the wrong-answer flash, if any
    qb::Transform* Targetpoint = nullptr;
    Stroke stroke;

    // On release: a stroke that reaches the target solves; any other flashes red where the level
    // has the flash.
    void CheckTaskCompletion();
    virtual qb::Sequence OnTaskComplete() = 0;

    void update() override { strokeFollowStep(stroke); }
    void onPointerDown() override { strokePress(stroke, feedback_.pencilOnlyWhileDrawing); }
    void onPointerDrag() override { strokeDrag(stroke); }
    void onPointerUp() override;

  protected:
    template <class T>
    static void describeStrokeLevel(qb::FieldList<T>& f) {
        describeFrame(f);
        f("fadealert", &T::fadealert)("Targetpoint", &T::Targetpoint);
        describeStroke(f);
    }

  private:
    Reach reach_;
    Feedback feedback_;
};
