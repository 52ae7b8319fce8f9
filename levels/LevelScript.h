// LevelScript: the frame every level script follows: wiring, hint hooks, pointer patterns, reveal
// and hand-off.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/Collider2D.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/SpriteClipEffect.h"
#include "platform/render/SpriteRenderer.h"

class LevelScript : public qb::Component {
  public:
    qb::SpriteRenderer* bg = nullptr;
    qb::Camera* levelcam = nullptr;
    bool canMove = false;
    std::string HintString;
    std::string WinMsg;
    float winpopupinterval = 1;
    qb::Transform* hintbuttonpos = nullptr;
    qb::SpriteClipEffect* fxcorrect = nullptr;
    qb::GameObject* HintsContainer = nullptr;
    qb::Collider2D* col = nullptr;  // the level's own collider, disabled when solved
    bool isTaskComplete = false;

    // initlevel wiring: hint hooks on the level screen's buttons, the level camera fitted to
    // the background, the hint button over its anchor.
    void initlevel();
    void OnclickHint();
    void OnHintClose();

  protected:
    template <class T>
    static void describeFrame(qb::FieldList<T>& f) {
        f("bg", &T::bg)("levelcam", &T::levelcam)("canMove", &T::canMove)("HintString",
                                                                          &T::HintString);
        f("WinMsg", &T::WinMsg)("winpopupinterval", &T::winpopupinterval)("hintbuttonpos",
                                                                          &T::hintbuttonpos);
        f("fxcorrect", &T::fxcorrect)("HintsContainer", &T::HintsContainer)("col", &T::col);
        f("isTaskComplete", &T::isTaskComplete);
    }

    bool paused() const;
    void placeHintButton();
    // The mouse, or the first touch while one is down, in world space at depth z.
    std::optional<qb::Vec3> pointerWorldPoint(float z) const;

    // Drag-follow pattern, for a script on the draggable object itself.
    void dragFollowStep();  // each frame
    void dragPress();
    // False when the release is ignored (paused); otherwise the object flies home and the
    // caller tests completion while the object is still at the release point.
    bool dragRelease();

    void wrongAnswerFlash(qb::SpriteRenderer* fadealert);
    // The correct mark is uncovered left to right after `delay`, with the completion sound.
    void revealCorrect(double delay = 1.0);
    void completionPrologue();
    void handOffToWinPanel();
};
