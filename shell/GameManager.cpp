// GameManager: the steps of the level screen, from the first frame to the Next button.
#include "shell/GameManager.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/GetData.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "platform/core/UrlOpener.h"
#include "platform/render/Graphics.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "shell/AudioManager.h"
#include "shell/PuzzleManager.h"

// Runs the level screen: start() begins the music and loads the puzzle, buttons and the back key
// open panels, and ShowWinPanel() plays the win, after which the Next button loads the next level.
// The hint, settings and exit panels open only if screenFree() agrees, which weighs hint_,
// showingExit, solved_, isPaused, canexit and the puzzle manager's own panel. The hint and exit
// panels hand the screen back through panelClosed(). Once solved_ is set, it keeps these panels
// shut until the scene changes.
GameManager* GameManager::manager = nullptr;
// True from the opening of the win panel until loadscenenext(); being static, it is not tied to
// one instance.
bool GameManager::TxtClearBool = false;
QB_REGISTER_COMPONENT(GameManager);

void GameManager::describe(qb::FieldList<GameManager>& f) {
    f("LevelCam", &GameManager::LevelCam)("MainCanvas", &GameManager::MainCanvas);
    f("isPaused", &GameManager::isPaused)("Txtlevel", &GameManager::Txtlevel);
    f("BtnSetting", &GameManager::BtnSetting)("PanelExit", &GameManager::PanelExit)(
        "BtnWeb", &GameManager::BtnWeb);
    f("LevelContainer", &GameManager::LevelContainer)("HintBtn", &GameManager::HintBtn);
    f("txthintnormal", &GameManager::txthintnormal)("txthintAds", &GameManager::txthintAds);
    f("HintClose", &GameManager::HintClose)("HintPanel", &GameManager::HintPanel);
    f("HintSubPanel", &GameManager::HintSubPanel)("TxtHint", &GameManager::TxtHint);
    f("sp_hintAd", &GameManager::sp_hintAd)("handanimation", &GameManager::handanimation);
    f("handimg", &GameManager::handimg)("WinPanel", &GameManager::WinPanel);
    f("WinsubPanel", &GameManager::WinsubPanel)("BtnNext", &GameManager::BtnNext);
    f("Txtwinmsg", &GameManager::Txtwinmsg)("WinParticle", &GameManager::WinParticle)(
        "Stars", &GameManager::Stars);
    f("canexit", &GameManager::canexit)("showingExit", &GameManager::showingExit)(
        "hintstr", &GameManager::hintstr);
    f("TitlePlate", &GameManager::TitlePlate);
    f.method("CloseHintPanel", &GameManager::CloseHintPanel)
        .method("OnclickNextBtn", &GameManager::OnclickNextBtn);
    f.method("OnclickSetting", &GameManager::OnclickSetting)
        .method("OnClickBtnWeb", &GameManager::OnClickBtnWeb);
    f.method("OnClickExit_Yes", &GameManager::OnClickExit_Yes)
        .method("OnClickExit_No", &GameManager::OnClickExit_No);
}

void GameManager::awake() {
    engine().clock().setTargetFrameRate(300);
    manager = this;
    if (PuzzleManager::manager) PuzzleManager::manager->isMainScreen = true;
}

void GameManager::onDestroy() {
    if (manager == this) manager = nullptr;
}

void GameManager::start() {
    const GetData* config = GetData::instance();
    if (config && config->mydata.webadsstatus == "on" && BtnWeb) {
        // The icon is set before the button is activated, so the button does not show up with its
        // old picture.
        BtnWeb->sprite = config->WebIcon;
        BtnWeb->gameObject().setActive(true);
    }
    if (AudioManager::manager) AudioManager::manager->StartMusic();
    initLevel();
    if (PuzzleManager* pm = PuzzleManager::manager; pm && pm->RatesAt(pm->Level()))
        pm->EnableRatePopup();
}

void GameManager::initLevel() {
    if (PuzzleManager::manager) PuzzleManager::manager->LoadPuzzle();
    if (HintBtn)
        if (auto* look = HintBtn->gameObject().getComponent<qb::Image>()) look->sprite = sp_hintAd;
    if (txthintAds) txthintAds->setActive(true);
    if (txthintnormal) txthintnormal->setActive(false);
}

void GameManager::Fitcam(qb::SpriteRenderer* sp) {
    if (!LevelCam || !sp) return;
    const qb::Vec2 screen = engine().screenSize();
    // Stored before the branch below, so that refitOnResize() can repeat the fit whichever way the
    // size was chosen.
    fittedBackground_ = sp;
    fittedScreen_ = screen;
    const float r = screen.x / screen.y;
    const qb::Rect b = sp->bounds();
    if (r > 0.5f) {
        LevelCam->orthographicSize = 13.5f;
        return;
    }
    // The heights cancel out, leaving b.w / (2r), the half height at which the background exactly
    // fills the screen's width; 15% is then added as a margin. A width of 10 on a 1080 x 2400
    // screen (r = 0.45) gives about 11.1, then 12.8.
    const float s = (b.w / b.h) / r * (b.h * 0.5f);
    LevelCam->orthographicSize = s + s * 15 / 100;
}

// Call it after Fitcam(), because the anchor's place on the screen depends on the camera size set
// there.
void GameManager::PlaceHintButton(const qb::Transform* anchor) {
    if (!LevelCam || !anchor || !MainCanvas || !HintBtn) return;
    // Only the pointer is kept, for refitOnResize(), so the anchor must stay alive while this
    // screen can be resized.
    hintAnchor_ = anchor;
    auto* rect = HintBtn->gameObject().getComponent<qb::RectTransform>();
    if (!rect) return;
    const qb::Vec3 v = LevelCam->worldToViewportPoint(anchor->position());
    const qb::Vec2 size = MainCanvas->size();
    // Turns a viewport point of 0 to 1 into an offset from the canvas centre: (0.5, 0.75) on a
    // 1080 x 1920 canvas becomes (0, 480).
    rect->anchoredPosition = {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
    if (!TitlePlate || !TitlePlate->activeInHierarchy()) return;
    constexpr float kGap = 16;  // canvas units between the plate and the button
    const qb::Rect plate = MainCanvas->placement(*TitlePlate).rect;
    // Read after the move above, so it is the button's new place that is compared with the plate.
    const qb::Rect button = MainCanvas->placement(HintBtn->gameObject()).rect;
    // With y upwards, this is how far the button's top reaches into the gap under the plate: a top
    // at 1500 and a plate bottom at 1500 give 16, and the button moves down by 16.
    const float overlap = button.y + button.h - (plate.y - kGap);
    if (overlap > 0) rect->anchoredPosition.y -= overlap;
}

// Runs every frame and leaves at once while the size is unchanged. Fitcam() must go first: it
// records the new size and sets the camera that PlaceHintButton() projects with.
void GameManager::refitOnResize() {
    const qb::Vec2 screen = engine().screenSize();
    if (!fittedBackground_ || (screen.x == fittedScreen_.x && screen.y == fittedScreen_.y)) return;
    Fitcam(fittedBackground_);
    PlaceHintButton(hintAnchor_);
}

void GameManager::ShowHintPanel(const std::string& hintstring) {
    if (!screenFree()) return;  // a second press while the first is on its way, or a stray one
    hint_ = HintState::Coming;
    // Copied to a member because ShowHint() reads it 0.3 s later, when the caller's string may be
    // gone.
    hintstr = hintstring;
    if (AdsManager::manager) AdsManager::manager->Show_RewardedAds(1);
    invoke([this] { ShowHint(); }, 0.3);
}

void GameManager::ShowHint() {
    if (hint_ != HintState::Coming) return;
    // Reset before the solved check, because ShowWinPanel() waits while panelUp() is true and
    // would wait forever on a hint left at Coming.
    hint_ = HintState::Closed;
    if (solved_) return;  // solved during the 0.3 s: the win has the screen
    hint_ = HintState::Open;
    canexit = false;
    isPaused = true;
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    stopHandANimation();
    if (TxtHint) TxtHint->setText(hintstr);
    if (HintPanel) {
        HintPanel->gameObject().setActive(true);
        qb::Tweens::fade(*HintPanel, 1, 0.3);
    }
    if (HintSubPanel) HintSubPanel->setActive(true);
}

void GameManager::CloseHintPanel() {
    if (hint_ != HintState::Open) return;
    // Closing refuses a second press but still counts as a panel up, so nothing else opens during
    // the fade.
    hint_ = HintState::Closing;
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    if (HintSubPanel) HintSubPanel->setActive(false);
    // Shared by both paths: it runs when the fade completes, or at once if there is no panel to
    // fade. hint_ must reach Closed here, or screenFree() would stay false for good.
    auto closed = [this] {
        if (HintPanel) HintPanel->gameObject().setActive(false);
        hint_ = HintState::Closed;
        panelClosed();
    };
    if (HintPanel)
        qb::Tweens::fade(*HintPanel, 0, 0.29).onComplete(closed);
    else
        closed();
}

// Blocks new panels from the moment of solving, before the win panel is up. ShowWinPanel() calls
// it as well; a repeated call changes nothing.
void GameManager::levelSolved() {
    solved_ = true;
    canexit = false;
}

bool GameManager::panelUp() const {
    const PuzzleManager* pm = PuzzleManager::manager;
    // A hint on its way in or out counts as up, not only an open one.
    return hint_ != HintState::Closed || showingExit || (pm && pm->panelShown());
}

bool GameManager::screenFree() const {
    return !panelUp() && !solved_ && !isPaused && canexit;
}

void GameManager::panelClosed() {
    isPaused = false;
    // If the level was solved under the popup, closing it must not make leaving possible again, as
    // the win comes next.
    canexit = !solved_;
}

// winmsg is taken by value because the sequence uses it long after the caller has gone on.
qb::Sequence GameManager::ShowWinPanel(float popupinterval, std::string winmsg) {
    levelSolved();
    if (PuzzleManager::manager) PuzzleManager::manager->PrepareNextLevel();
    stopHandANimation();
    if (HintBtn) HintBtn->gameObject().setActive(false);
    if (BtnSetting) BtnSetting->setActive(false);
    // Runs beside this sequence, so the texts are prepared during the wait below without delaying
    // the panel.
    startSequence(prepareWinTexts(popupinterval, winmsg));
    co_await qb::wait(popupinterval);
    // A level that takes input behind a popup can be solved under it: the win panel opens once
    // the popup is closed, never behind it.
    while (panelUp()) co_await qb::wait(0);

    if (WinPanel) {
        WinPanel->gameObject().setActive(true);
        qb::Tweens::fade(*WinPanel, 1, 0.2);
    }
    if (WinsubPanel) WinsubPanel->setActive(true);
    // Set while it is still faded out: it is rasterised with the panel's first frame, not in
    // the middle of the stars.
    if (Txtwinmsg) Txtwinmsg->setText(winmsg);
    if (AudioManager::manager) AudioManager::manager->PlayWinSound();
    TxtClearBool = true;
    co_await qb::wait(0.5);

    // Started as a sequence of its own, so the pulses run alongside the loop below, one for each
    // star.
    if (AudioManager::manager)
        AudioManager::manager->startSequence(AudioManager::manager->PlayStarsound(),
                                             "PlayStarsound");
    for (int i = 0; i < 3; ++i) {
        // The wait comes before the null check, so a missing star keeps its time and the others
        // stay matched to the pulses. Counted from the panel's opening, the stars appear at 0.5,
        // 0.9 and 1.3 s and the Next button at 1.6 s.
        if (i > 0) co_await qb::wait(0.4);
        if (!Stars[i]) continue;
        Stars[i]->gameObject().setActive(true);
        qb::Tweens::scale(*Stars[i], 1, 0.3).setEase(qb::Ease::OutBounce);
    }
    if (Txtwinmsg) qb::Tweens::fade(*Txtwinmsg, 1, 1.0);
    co_await qb::wait(0.3);

    if (BtnNext) qb::Tweens::scale(*BtnNext, 1, 0.3).setEase(qb::Ease::OutBounce);
    if (WinParticle) WinParticle->setActive(true);
}

qb::Sequence GameManager::prepareWinTexts(float popupinterval, std::string winmsg) {
    // Close enough to the panel for the text cache to keep them, and not all in its first frame.
    constexpr double kAhead = 0.1;
    // An interval of 0.5 s waits about 0.4 s; one shorter than kAhead starts right away.
    co_await qb::wait(std::max(0.0, popupinterval - kAhead));
    auto* graphics = engine().service<qb::Graphics>();
    if (!graphics || !WinsubPanel) co_return;
    // Set before the texts are prepared, so that the work is done for the final message and not
    // for the old one.
    if (Txtwinmsg) Txtwinmsg->setText(winmsg);
    std::vector<const qb::Text*> texts;
    // A lambda has no name for itself inside its body, so it is passed in as self to walk the
    // children recursively.
    auto collect = [&](auto& self, const qb::Transform& at) -> void {
        if (const auto* text = at.gameObject().getComponent<qb::Text>()) texts.push_back(text);
        for (const qb::Transform* child : at.children()) self(self, *child);
    };
    collect(collect, WinsubPanel->transform());
    // One text a frame spreads the cost. The pointers are held across frames, so the panel's texts
    // must not be destroyed meanwhile.
    for (const qb::Text* text : texts) {
        text->prepare(*graphics);
        co_await qb::nextFrame();
    }
}

void GameManager::OnclickNextBtn() {
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    // Still the level just solved, as loadscenenext() raises it later. Levels 1 to 3 move on at
    // once; from 4 on an interstitial is requested and the scene change follows 0.2 s later.
    // Without a puzzle manager it counts as level 1.
    const int level = PuzzleManager::manager ? PuzzleManager::manager->Level() : 1;
    if (level < 4) {
        loadscenenext();
        return;
    }
    if (AdsManager::manager) AdsManager::manager->Show_Interstitial();
    invoke([this] { loadscenenext(); }, 0.2);
}

void GameManager::loadscenenext() {
    TxtClearBool = false;
    // The level is raised before the load, so the next scene starts with the new number.
    if (PuzzleManager::manager)
        PuzzleManager::manager->setLevel(PuzzleManager::manager->Level() + 1);
    engine().loadScene(1);
}

void GameManager::OnclickSetting() {
    if (!screenFree()) return;
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    // Makes screenFree() refuse other panels from here on, whatever panelShown() reports.
    isPaused = true;
    if (PuzzleManager::manager) PuzzleManager::manager->ShowSettingPanel();
}

void GameManager::OnClickBtnWeb() {
    const GetData* config = GetData::instance();
    auto* opener = engine().service<qb::UrlOpener>();
    if (config && opener) opener->open(config->mydata.weburl);
}

void GameManager::OnClickExit_Yes() {
    engine().quit();
}
void GameManager::OnClickExit_No() {
    hideExitPopup();
}

void GameManager::update() {
    // Stands before the early return, as the screen can change size in any frame, not just when
    // the back key is pressed.
    refitOnResize();
    if (!engine().input().backPressedThisFrame()) return;
    engine().log().write("Exit");
    if (showingExit)
        hideExitPopup();
    else
        showExitPopup();
}

void GameManager::showExitPopup() {
    if (!screenFree()) return;  // the back key does nothing while anything else is up
    showingExit = true;
    isPaused = true;
    if (PanelExit) PanelExit->setActive(true);
}

void GameManager::hideExitPopup() {
    // Without this check a stray call would unpause the game beneath another panel.
    if (!showingExit) return;
    if (PanelExit) PanelExit->setActive(false);
    showingExit = false;
    panelClosed();
    // An interstitial on leaving a popup is one of the placements a policy-safe build leaves out.
    if (!kPolicySafeAds && PuzzleManager::manager && PuzzleManager::manager->canExit &&
        AdsManager::manager)
        AdsManager::manager->Show_Interstitial();
}

void GameManager::QueHandAnimation() {
    // The handle is kept so that stopHandANimation() can cancel the sequence during its 15 s wait.
    varHandAnimation = startSequence(StartHandAnimation(), "StartHandAnimation");
}

qb::Sequence GameManager::StartHandAnimation() {
    co_await qb::wait(15);
    if (handanimation) handanimation->setActive(true);
    if (handimg) qb::Tweens::fade(*handimg, 1, 0.3);
}

// Called when the hint or the win panel takes over, so that a hand still waiting does not appear
// on top of it.
void GameManager::stopHandANimation() {
    varHandAnimation.stop();
}
