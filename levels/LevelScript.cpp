// LevelScript: the shared steps of the thirty level scripts.
#include "levels/LevelScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "platform/render/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"

bool LevelScript::paused() const {
    return GameManager::manager && GameManager::manager->isPaused;
}

void LevelScript::initlevel() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    if (gm->HintBtn) gm->HintBtn->addListener([this] { OnclickHint(); });
    if (gm->HintClose) gm->HintClose->addListener([this] { OnHintClose(); });
    levelcam = gm->LevelCam;
    gm->Fitcam(bg);
    placeHintButton();
}

void LevelScript::OnclickHint() {
    if (GameManager::manager) GameManager::manager->ShowHintPanel(HintString);
}

void LevelScript::OnHintClose() {
    if (HintsContainer) HintsContainer->setActive(true);
}

void LevelScript::placeHintButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !levelcam || !hintbuttonpos || !gm->MainCanvas || !gm->HintBtn) return;
    auto* rect = gm->HintBtn->gameObject().getComponent<qb::RectTransform>();
    if (!rect) return;
    const qb::Vec3 v = levelcam->worldToViewportPoint(hintbuttonpos->position());
    const qb::Vec2 size = gm->MainCanvas->size();
    rect->anchoredPosition = {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

std::optional<qb::Vec3> LevelScript::pointerWorldPoint(float z) const {
    const auto& input = engine().input();
    if (!levelcam || (input.isTouchPlatform() && input.touchCount() == 0)) return std::nullopt;
    return levelcam->screenToWorldPoint(input.position(), z);
}

void LevelScript::dragFollowStep() {
    if (!canMove || isTaskComplete) return;
    const float z = transform().position().z;
    std::optional<qb::Vec3> p = pointerWorldPoint(z);
    if (!p) return;
    // On the phone the object sits up and to the left of the finger, so the finger does not hide
    // it.
    if (engine().input().isTouchPlatform()) *p = *p + qb::Vec3{-1, 1, 0};
    transform().setPosition({p->x, p->y, z});
}

void LevelScript::dragPress() {
    if (!paused()) canMove = true;
}

bool LevelScript::dragRelease() {
    if (paused()) return false;
    canMove = false;
    qb::Tweens::moveLocal(transform(), {0, 0, 0}, 0.2).setEase(qb::Ease::Flash);
    return true;
}

void LevelScript::wrongAnswerFlash(qb::SpriteRenderer* fadealert) {
    if (!fadealert) return;
    qb::Tweens::fade(*fadealert, 1, 0.2).onComplete([fadealert] {
        qb::Tweens::fade(*fadealert, 0, 0.5);
    });
}

void LevelScript::revealCorrect(double delay) {
    if (!fxcorrect) return;
    qb::SpriteClipEffect* mark = fxcorrect;
    qb::Tweens::value(*mark, 1, 0, 0.2, [mark](float v) { mark->rightClip = v; })
        .setDelay(delay)
        .onStart([] {
            if (AudioManager::manager) AudioManager::manager->PlayCompleteSound();
        });
}

void LevelScript::completionPrologue() {
    if (HintsContainer) HintsContainer->setActive(false);
    if (GameManager::manager && GameManager::manager->HintBtn)
        GameManager::manager->HintBtn->gameObject().setActive(false);
}

void LevelScript::handOffToWinPanel() {
    if (GameManager::manager)
        startSequence(GameManager::manager->ShowWinPanel(winpopupinterval, WinMsg), "ShowWinPanel");
}
