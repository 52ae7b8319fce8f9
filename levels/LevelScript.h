// LevelScript: the frame every level script follows: texts, wiring, hint hooks, pointer patterns,
// reveal and hand-off.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Camera.h"
#include "platform/core/Collider2D.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/EraseSurface.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteClipEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Sequence.h"

class LevelScript : public qb::Component {
  public:
    // How much wiring a level's first frame takes.
    enum class Wiring {
        Initlevel,  // the initlevel wiring
        Older,      // the older scripts: the hint hook on the hint button and the fitted camera
    };
    // `texts` names the level's rows of the texts table: "level03" reads level03.hint and
    // level03.win. The older scripts never reach the win panel and have no win row.
    explicit LevelScript(std::string texts, Wiring wiring = Wiring::Initlevel)
        : texts_(std::move(texts)), wiring_(wiring) {}

    qb::SpriteRenderer* bg = nullptr;
    qb::Camera* levelcam = nullptr;
    bool canMove = false;
    std::string HintString;  // from the texts table on the first frame
    std::string WinMsg;      // likewise
    float winpopupinterval = 1;
    qb::Transform* hintbuttonpos = nullptr;
    qb::SpriteClipEffect* fxcorrect = nullptr;
    qb::GameObject* HintsContainer = nullptr;
    qb::Collider2D* col = nullptr;  // the level's own collider, disabled when solved
    bool isTaskComplete = false;

    // The first frame: the level's texts, its wiring, then its own firstFrame() steps. Final, so
    // that no level can leave the wiring out.
    void start() final;

    // initlevel wiring: hint hooks on the level screen's buttons, the level camera fitted to
    // the background, the hint button over its anchor.
    void initlevel();
    void OnclickHint();
    void OnHintClose();

    // GameManager.isPaused: a panel or popup is open over the level.
    static bool gamePaused();
    // The mouse, or the first touch while one is down, seen through camera at depth z; nothing
    // without a camera, on the phone without a touch, or where the point is not finite (what
    // follows the pointer then stays where it was).
    static std::optional<qb::Vec3> pointerWorldPoint(qb::Engine& engine, const qb::Camera* camera,
                                                     float z);
    // The distance tests of every completion check. A position gone NaN or infinite is a miss
    // both ways, so no comparison of a non-finite distance can solve a level.
    static bool within(qb::Vec3 a, qb::Vec3 b, float radius);  // closer than radius
    static bool apart(qb::Vec3 a, qb::Vec3 b, float length);   // farther than length
    // An erased fraction as the levels count it: a whole percentage, halves to the even one.
    static float erasedPercent(const qb::EraseSurface* surface);

  protected:
    // What the line-drawing pattern draws with and keeps track of; a drawing level holds one
    // and registers it with describeStroke.
    struct Stroke {
        qb::Transform* objpencil = nullptr;  // follows the pointer while drawing
        qb::LineRenderer* line = nullptr;
        qb::Vec3 pos{};      // the pointer, each frame
        qb::Vec3 downpos{};  // where the stroke began
        qb::Vec3 curpos{};   // the last point drawn
        qb::Vec3 lastpos{};  // where it ended
    };

    // The texts are not among them: they come from the texts table alone.
    template <class T>
    static void describeFrame(qb::FieldList<T>& f) {
        f("bg", &T::bg)("levelcam", &T::levelcam)("canMove", &T::canMove);
        f("winpopupinterval", &T::winpopupinterval)("hintbuttonpos", &T::hintbuttonpos);
        f("fxcorrect", &T::fxcorrect)("HintsContainer", &T::HintsContainer)("col", &T::col);
        f("isTaskComplete", &T::isTaskComplete);
    }
    template <class T>
    static void describeStroke(qb::FieldList<T>& f) {
        f("objpencil", &T::stroke, &Stroke::objpencil)("line", &T::stroke, &Stroke::line);
        f("pos", &T::stroke, &Stroke::pos)("downpos", &T::stroke, &Stroke::downpos);
        f("curpos", &T::stroke, &Stroke::curpos)("lastpos", &T::stroke, &Stroke::lastpos);
    }

    // A level's own first-frame steps, after the wiring (level 3: its erase surface's camera).
    virtual void firstFrame() {}

    std::optional<qb::Vec3> pointerWorldPoint(float z) const;
    // Solved: the flag set once, the level's collider off and the level screen told.
    void markSolved();
    // The level screen told alone, for the levels that keep no solved flag: from then on the
    // back key and a late hint leave the screen to the win panel.
    void tellScreenSolved();

    // Drag-follow pattern, for a script on the draggable object itself. On the phone the object
    // sits touchOffset from the finger, so the finger does not hide it.
    void dragFollowStep(qb::Vec3 touchOffset = {-1, 1, 0});  // each frame
    void dragPress(bool obeysPause = true);
    // False when the release is ignored (paused); otherwise the object flies home and the
    // caller tests completion while the object is still at the release point.
    bool dragRelease(bool obeysPause = true);

    // Line-drawing pattern: the pencil follows while drawing, drags add points, the release
    // clears the line. Level 30 leaves the pencil's visibility alone (showsPencil false).
    void strokeFollowStep(Stroke& stroke);  // each frame
    void strokePress(Stroke& stroke, bool showsPencil = true);
    void strokeDrag(Stroke& stroke);
    // False when the release is ignored (paused); otherwise the caller tests completion.
    bool strokeRelease(Stroke& stroke, bool showsPencil = true);
    // The stroke began and ended within radius of the target (its x and y, at depth 0) and, if
    // a minimum length is given, its ends lie more than that apart; all strict.
    static bool strokeReaches(const Stroke& stroke, const qb::Transform& target, float radius,
                              std::optional<float> minLength);

    // Erase pattern: during drags progress follows the rubbed percentage; on release it is
    // tested. Both are ignored while paused or once solved.
    void eraseDrag(const qb::EraseSurface* surface, float& progress);
    // True when progress is above the threshold: then the level is marked solved and the
    // surface's object hidden; the caller starts its completion sequence.
    bool eraseRelease(const qb::EraseSurface* surface, float progress, float threshold);
    // The level camera for an erase surface's manager and for the surface itself.
    void giveCamera(qb::EraseSurface* surface);

    void wrongAnswerFlash(qb::SpriteRenderer* fadealert) { fadeInAndOut(fadealert, 0.2, 0.5); }
    // The sprite's alpha to 1 over inSeconds, then back to 0 over outSeconds.
    static void fadeInAndOut(qb::SpriteRenderer* sprite, double inSeconds, double outSeconds);
    // The correct mark is uncovered left to right after `delay`, with the completion sound.
    void revealCorrect(double delay = 1.0);
    // The hint marks and the hint button hidden, and the level screen told it is solved (for
    // the levels that keep no solved flag, from here on).
    void completionPrologue();
    void hideHintButton();
    void handOffToWinPanel();

  private:
    void addHintListener();  // OnclickHint on the level screen's hint button
    void fitLevelCamera();   // levelcam := the level camera, fitted to bg
    void placeHintButton();
    // A row's English cell, which the level screen's texts replace with the stored language's;
    // empty, with a log line, when the row is missing.
    std::string tableText(const std::string& row);

    std::string texts_;
    Wiring wiring_;
};
