// GameManager: the level screen: camera fit, hint panel, hand pointer, win sequence, exit popup,
// settings button.
#pragma once

#include <array>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

class GameManager : public qb::Component {
  public:
    static GameManager* manager;
    static bool TxtClearBool;

    qb::Camera* LevelCam = nullptr;
    qb::Canvas* MainCanvas = nullptr;
    bool isPaused = false;
    qb::Text* Txtlevel = nullptr;
    qb::GameObject* BtnSetting = nullptr;
    qb::GameObject* PanelExit = nullptr;
    qb::Image* BtnWeb = nullptr;
    qb::Transform* LevelContainer = nullptr;
    qb::Button* HintBtn = nullptr;
    qb::GameObject* txthintnormal = nullptr;
    qb::GameObject* txthintAds = nullptr;
    qb::Button* HintClose = nullptr;
    qb::Image* HintPanel = nullptr;
    qb::GameObject* HintSubPanel = nullptr;
    qb::Text* TxtHint = nullptr;
    qb::Sprite sp_hintAd;
    qb::GameObject* handanimation = nullptr;  // showing it plays its animation
    qb::Image* handimg = nullptr;
    qb::Image* WinPanel = nullptr;
    qb::GameObject* WinsubPanel = nullptr;
    qb::Transform* BtnNext = nullptr;
    qb::Text* Txtwinmsg = nullptr;
    qb::GameObject* WinParticle = nullptr;
    std::array<qb::Transform*, 3> Stars{};
    bool canexit = true;
    bool showingExit = false;
    std::string hintstr;
    qb::SequenceHandle varHandAnimation;
    // The backing plate of the level caption and question: the hint button stays below it.
    qb::GameObject* TitlePlate = nullptr;

    static void describe(qb::FieldList<GameManager>& f);

    void Fitcam(qb::SpriteRenderer* sp);
    // Puts the hint button over the level's anchor, or just under the title plate where the
    // anchor would bring it over the caption or the question.
    void PlaceHintButton(const qb::Transform* anchor);
    void ShowHintPanel(const std::string& hintstring);
    void ShowHint();
    void CloseHintPanel();
    qb::Sequence ShowWinPanel(float popupinterval, std::string winmsg);
    // Rasterises the win panel's texts one a frame just before the panel shows.
    qb::Sequence prepareWinTexts(float popupinterval, std::string winmsg);
    void OnclickNextBtn();
    void loadscenenext();
    void OnclickSetting();
    void OnClickBtnWeb();
    void OnClickExit_Yes();
    void OnClickExit_No();
    void showExitPopup();
    void hideExitPopup();
    void initLevel();
    void QueHandAnimation();
    qb::Sequence StartHandAnimation();
    void stopHandANimation();

    // The level has been solved: the win has the screen from now on, even while the level's own
    // success animation still runs before ShowWinPanel.
    void levelSolved();
    // No panel or popup is up, fading or on its way, and the level is not solved: the hint
    // button, the settings button and the back key may open one. Each opens only then, so a
    // popup never opens behind another.
    bool screenFree() const;
    // A panel over the level has closed: the level plays on and the back key works again,
    // unless the level was solved meanwhile.
    void panelClosed();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    // The level's background and hint anchor, fitted again when the screen changes size.
    void refitOnResize();
    qb::SpriteRenderer* fittedBackground_ = nullptr;
    const qb::Transform* hintAnchor_ = nullptr;
    qb::Vec2 fittedScreen_{};
    enum class HintState { Closed, Coming, Open, Closing };
    bool panelUp() const;  // a panel or popup is up, fading or on its way
    HintState hint_ = HintState::Closed;
    bool solved_ = false;
};
