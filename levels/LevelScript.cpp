// LevelScript: the shared steps of the thirty level scripts.
#include "levels/LevelScript.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Tweens.h"
#include "platform/render/EraseSurfaceManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"

// These are the steps that level classes combine. start loads the texts, wires the hint button and
// fits the camera; pointer events then run the drag, stroke or erase helpers, and a solved level
// goes on to the completion steps. canMove marks an object or stroke as held, while isTaskComplete
// ends following and erasing. The pause, camera and hint button are reached through
// GameManager::manager, which is checked for null at each use.
bool LevelScript::gamePaused() {
    return GameManager::manager && GameManager::manager->isPaused;
}

std::optional<qb::Vec3> LevelScript::pointerWorldPoint(qb::Engine& engine, const qb::Camera* camera,
                                                       float z) {
    const auto& input = engine.input();
    // On a touch platform with no finger down there is no pointer position to convert. Callers
    // treat the empty result as "stay where you are".
    if (!camera || (input.isTouchPlatform() && input.touchCount() == 0)) return std::nullopt;
    const qb::Vec3 p = camera->screenToWorldPoint(input.position(), z);
    if (!p.finite()) return std::nullopt;
    return p;
}

std::optional<qb::Vec3> LevelScript::pointerWorldPoint(float z) const {
    return pointerWorldPoint(engine(), levelcam, z);
}

bool LevelScript::within(qb::Vec3 a, qb::Vec3 b, float radius) {
    const float d = qb::distance(a, b);
    // Strict, so a distance equal to the radius is outside.
    return std::isfinite(d) && d < radius;
}

bool LevelScript::apart(qb::Vec3 a, qb::Vec3 b, float length) {
    const float d = qb::distance(a, b);
    // Without the finite check, an infinite distance would pass as long enough.
    return std::isfinite(d) && d > length;
}

// A missing surface counts as 0 per cent. A fraction of 0.125 gives 12.5 and reads as 12, while
// 0.375 gives 37.5 and reads as 38.
float LevelScript::erasedPercent(const qb::EraseSurface* surface) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return surface ? static_cast<float>(std::nearbyint(double(surface->erasedFraction()) * 100))
                   : 0.f;
}

void LevelScript::start() {
    HintString = tableText(texts_ + ".hint");
    if (wiring_ == Wiring::Initlevel) {
        WinMsg = tableText(texts_ + ".win");
        initlevel();
    } else {
        addHintListener();
        fitLevelCamera();
    }
    // Must come last: overrides such as Level1's hand levelcam to an erase surface, and
    // fitLevelCamera has only just set it.
    firstFrame();
}

// Takes the row's first cell. A missing row or a standard exception is logged and yields an empty
// text, so the level still starts.
std::string LevelScript::tableText(const std::string& row) {
    try {
        if (const auto* cells = engine().loader().texts().row(row)) return cells->front();
        engine().log().write("Level texts: the texts table has no row " + row);
    } catch (const std::exception& e) {
        engine().log().write(std::string("Level texts: ") + e.what());
    }
    return {};
}

void LevelScript::initlevel() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    addHintListener();
    if (gm->HintClose) gm->HintClose->addListener([this] { OnHintClose(); });
    fitLevelCamera();
    placeHintButton();
}

void LevelScript::addHintListener() {
    if (GameManager::manager && GameManager::manager->HintBtn)
        GameManager::manager->HintBtn->addListener([this] { OnclickHint(); });
}

void LevelScript::fitLevelCamera() {
    if (!GameManager::manager) return;
    levelcam = GameManager::manager->LevelCam;
    GameManager::manager->Fitcam(bg);
}

void LevelScript::OnclickHint() {
    if (GameManager::manager) GameManager::manager->ShowHintPanel(HintString);
}

void LevelScript::OnHintClose() {
    if (HintsContainer) HintsContainer->setActive(true);
}

void LevelScript::placeHintButton() {
    if (GameManager::manager) GameManager::manager->PlaceHintButton(hintbuttonpos);
}

// Call this before starting the completion sequence: the flag makes later tests and follow steps
// return early, which keeps a level from being solved twice.
void LevelScript::markSolved() {
    isTaskComplete = true;
    if (col) col->setEnabled(false);
    tellScreenSolved();
}

void LevelScript::tellScreenSolved() {
    if (GameManager::manager) GameManager::manager->levelSolved();
}

// --- drag-follow ---------------------------------------------------------------------------

void LevelScript::dragFollowStep(qb::Vec3 touchOffset) {
    if (!canMove || isTaskComplete) return;
    const float z = transform().position().z;
    // Asks for the point at the object's own depth, so that following changes only x and y.
    std::optional<qb::Vec3> p = pointerWorldPoint(z);
    if (!p) return;
    // The offset applies to touch alone. With (3, 3, 0), a finger at (1, 2) puts the object at (4,
    // 5); on other platforms it would sit at (1, 2).
    if (engine().input().isTouchPlatform()) *p = *p + touchOffset;
    transform().setPosition({p->x, p->y, z});
}

void LevelScript::dragPress(bool obeysPause) {
    if (!obeysPause || !gamePaused()) canMove = true;
}

// The result tells the caller whether the release counted and its test should run.
bool LevelScript::dragRelease(bool obeysPause) {
    if (obeysPause && gamePaused()) return false;
    canMove = false;
    // Home is the local origin, so a parented object flies back to its parent's position.
    qb::Tweens::moveLocal(transform(), {0, 0, 0}, 0.2).setEase(qb::Ease::Flash);
    return true;
}

// --- line drawing --------------------------------------------------------------------------

void LevelScript::strokeFollowStep(Stroke& stroke) {
    if (!canMove || isTaskComplete) return;
    const std::optional<qb::Vec3> p = pointerWorldPoint(transform().position().z);
    if (!p) return;
    stroke.pos = *p;
    // The pencil shows the stroke's current point, and strokeRelease later reads the stroke's end
    // from it.
    if (stroke.objpencil) stroke.objpencil->setPosition(stroke.pos);
}

void LevelScript::strokePress(Stroke& stroke, bool showsPencil) {
    if (gamePaused()) return;
    canMove = true;
    if (showsPencil && stroke.objpencil) stroke.objpencil->gameObject().setActive(true);
    // This is the end of the stroke that strokeReaches compares as its beginning.
    if (const auto p = pointerWorldPoint(transform().position().z)) stroke.downpos = *p;
}

void LevelScript::strokeDrag(Stroke& stroke) {
    if (gamePaused()) return;
    // Compares squares: 1e-10 stands for a distance of 1e-5. A pointer held still therefore adds
    // no repeated points to the line.
    if ((stroke.pos - stroke.curpos).sqrMagnitude() < 1e-10f) return;
    if (stroke.line) stroke.line->points.push_back(stroke.pos);
    stroke.curpos = stroke.pos;
}

bool LevelScript::strokeRelease(Stroke& stroke, bool showsPencil) {
    if (gamePaused()) return false;
    if (stroke.objpencil) stroke.lastpos = stroke.objpencil->position();
    canMove = false;
    if (showsPencil && stroke.objpencil) stroke.objpencil->gameObject().setActive(false);
    // The drawn line goes on every counted release, hit or miss. The test can still follow, since
    // it needs only downpos and lastpos.
    if (stroke.line) stroke.line->points.clear();
    return true;
}

// Both ends must be near the target, whose z is taken as 0. With radius 1.5 and minimum length
// 0.05, ends 1.0 to the left and right of it pass, being 2.0 apart; a tap has ends 0 apart and
// fails.
bool LevelScript::strokeReaches(const Stroke& stroke, const qb::Transform& target, float radius,
                                std::optional<float> minLength) {
    const qb::Vec3 t = target.position();
    const qb::Vec3 flat{t.x, t.y, 0};
    return within(stroke.downpos, flat, radius) && within(stroke.lastpos, flat, radius) &&
           (!minLength || apart(stroke.downpos, stroke.lastpos, *minLength));
}

// --- erase ---------------------------------------------------------------------------------

void LevelScript::eraseDrag(const qb::EraseSurface* surface, float& progress) {
    if (gamePaused() || isTaskComplete) return;
    progress = erasedPercent(surface);
}

bool LevelScript::eraseRelease(const qb::EraseSurface* surface, float progress, float threshold) {
    // Written as a negated comparison so that a NaN progress fails too. A progress equal to the
    // threshold is not enough.
    if (gamePaused() || isTaskComplete || !(progress > threshold)) return false;
    markSolved();
    if (surface) surface->gameObject().setActive(false);
    return true;
}

void LevelScript::giveCamera(qb::EraseSurface* surface) {
    if (!surface) return;
    // The manager is optional, but when present it needs the same camera as the surface.
    if (auto* manager = surface->gameObject().getComponent<qb::EraseSurfaceManager>())
        manager->camera = levelcam;
    surface->camera = levelcam;
}

// --- completion ----------------------------------------------------------------------------

void LevelScript::fadeInAndOut(qb::SpriteRenderer* sprite, double inSeconds, double outSeconds) {
    if (!sprite) return;
    // The fade out is created only when the fade in completes, so the two never pull at the alpha
    // together; 0.3 in and 0.5 out take 0.8 seconds.
    qb::Tweens::fade(*sprite, 1, inSeconds).onComplete([sprite, outSeconds] {
        qb::Tweens::fade(*sprite, 0, outSeconds);
    });
}

void LevelScript::revealCorrect(double delay) {
    if (!fxcorrect) return;
    qb::SpriteClipEffect* mark = fxcorrect;
    // Running the right clip from 1 down to 0 uncovers the mark gradually.
    qb::Tweens::value(*mark, 1, 0, 0.2, [mark](float v) { mark->rightClip = v; })
        .setDelay(delay)
        .onStart([] {
            // Tied to the tween's start rather than to this call, so that the sound belongs to the
            // reveal. Without a mark there is no sound either.
            if (AudioManager::manager) AudioManager::manager->PlayCompleteSound();
        });
}

void LevelScript::completionPrologue() {
    tellScreenSolved();  // with the hint button gone, no hint may come any more
    if (HintsContainer) HintsContainer->setActive(false);
    hideHintButton();
}

void LevelScript::hideHintButton() {
    if (GameManager::manager && GameManager::manager->HintBtn)
        GameManager::manager->HintBtn->gameObject().setActive(false);
}

void LevelScript::handOffToWinPanel() {
    // The panel's own sequence runs on this script and takes the win text loaded in start.
    if (GameManager::manager)
        startSequence(GameManager::manager->ShowWinPanel(winpopupinterval, WinMsg), "ShowWinPanel");
}
