// PuzzleManager: progression (stored level, order list, level templates), the persistent
// settings panels, rating and sharing.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Image.h"

class PuzzleManager : public qb::Component {
  public:
    static PuzzleManager* manager;

    bool canExit = false;
    bool isMainScreen = false;
    std::vector<std::string> LevelsPrefab;  // template file of level t at position t - 1
    std::vector<int> lv;                    // template number played at stored level k + 1
    int levelindex = 0;
    qb::Image* Settingpanel = nullptr;
    qb::Image* Languagepanel = nullptr;
    qb::GameObject* Settingsubpanel = nullptr;
    qb::GameObject* Languagesubpanel = nullptr;
    qb::Image* SoundStatus = nullptr;
    qb::Image* MusicStatus = nullptr;
    qb::Image* HapticStatus = nullptr;
    std::array<qb::Sprite, 2> statussprite;  // 0: off look, 1: on look
    qb::GameObject* Ratepopup = nullptr;
    unsigned lvSeed = 20261223;  // seed of the random draws of makelv_squence

    static void describe(qb::FieldList<PuzzleManager>& f);

    // The stored level, read afresh and written at once, from 1 to qb::kMaxStoredLevel: a stored
    // value outside is played as the nearest end of that range (one log line per such value) and
    // a write past the maximum stores the maximum.
    int Level() const;
    void setLevel(int level);

    void LoadPuzzle();
    // The pictures of the level after this one (and of the rate popup when that level asks
    // for a rating) are made while the win panel shows, so Next starts it without rasterising
    // them in its first frame.
    void PrepareNextLevel() const;
    // The configuration asks for a rating when stored level `level` starts.
    bool RatesAt(int level) const;
    void EnableRatePopup();
    qb::Sequence makelv_squence();
    // The template number played at stored level n. Past the end of lv the extension (the
    // entries after the first thirty) repeats; a template that has no file is skipped forward
    // (and when none ahead has one, the first of the list that has is played).
    int templateFor(int storedLevel) const;
    // Template t has a file (and the list a place for it).
    bool templateExists(int templateNumber) const;

    // Settings panel, switches and audio.
    int getsetSoundstatus() const;
    void setSoundstatus(int value);
    int getsetMusicstatus() const;
    void setMusicstatus(int value);
    int getsetHapticstatus() const;
    void setHapticstatus(int value);
    void initSettings();
    void initSound();
    void initMusic();
    bool canHaptic() const;
    void OnclickSound();
    void OnclickMusic();
    void OnclickHaptic();
    void ShowSettingPanel();
    void CloseSettingPanel();
    void ShowLanguagePanel();
    void CloseLanguagePanel();
    // The settings or language panel or the rate popup is up, or still fading out.
    bool panelShown() const;

    // Rating, sharing and the privacy link.
    void Ratting();
    void Sharing();
    qb::Sequence ShareAndroidText();
    void OnClickPrivacyPolicy();
    // "Qimbrel", " Download Now!" and the game's page on the store's web host, one per line.
    std::string shareText() const;

    void awake() override;
    void start() override { initSettings(); }
    void onDestroy() override;

  private:
    int stored(const char* key) const;
    void showStatus(qb::Image* indicator, int value);
    void openPanel(qb::Image* panel, qb::GameObject* contents);
    void closePanel(qb::Image* panel, qb::GameObject* contents);
    std::mt19937 random_;
    mutable std::optional<int> reportedLevel_;  // the out-of-range stored value last logged
};
