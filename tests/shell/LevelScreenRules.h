// LevelScreenRules: the level screen's panels as the player sees them, and the rules its flags
// keep in every order of events; the event-order table and the monkey test check them.
#pragma once

#include <string>

#include "levels/LevelScript.h"
#include "platform/core/Engine.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

enum class Panel { None, Hint, Exit, Settings, Rate, Win };

// The buttons of the level screen and the shell panels, as the scenes name them.
namespace ScreenButton {
inline constexpr const char* Hint = "Canvas/HintBtn";
inline constexpr const char* CloseHint = "Canvas/HintSubPanel/HintClose";
inline constexpr const char* Settings = "Canvas/BtnSetting";
inline constexpr const char* CloseSettings = "Game/ShellCanvas/Settingsubpanel/BtnClose";
inline constexpr const char* Language = "Game/ShellCanvas/Settingsubpanel/BtnLanguage";
inline constexpr const char* CloseLanguage = "Game/ShellCanvas/Languagesubpanel/BtnClose";
inline constexpr const char* ExitNo = "Canvas/PanelExit/Card/BtnNo";
inline constexpr const char* ExitYes = "Canvas/PanelExit/Card/BtnYes";
inline constexpr const char* RateLater = "Game/ShellCanvas/Ratepopup/Card/BtnLater";
inline constexpr const char* Next = "Canvas/WinsubPanel/BtnNext";
}  // namespace ScreenButton

inline const char* panelName(Panel p) {
    static const char* const names[] = {"none", "hint", "exit", "settings", "rate", "win"};
    return names[static_cast<int>(p)];
}

// What is up over the level: a panel counts from its backdrop's first showing to its last fade.
struct ScreenView {
    bool hint = false, hintContents = false, exit = false, settings = false,
         settingsContents = false, rate = false, win = false;
    bool solved = false;  // the level says so, or its hint button is gone

    static ScreenView of(qb::Engine& engine) {
        auto up = [](const auto* part) {
            if constexpr (std::is_same_v<std::decay_t<decltype(*part)>, qb::GameObject>)
                return part && part->activeInHierarchy();
            else
                return part && part->gameObject().activeInHierarchy();
        };
        ScreenView v;
        const GameManager* gm = GameManager::manager;
        const PuzzleManager* pm = PuzzleManager::manager;
        if (!gm || !pm) return v;
        v.hintContents = up(gm->HintSubPanel);
        v.hint = v.hintContents || up(gm->HintPanel);
        v.exit = up(gm->PanelExit);
        v.settingsContents = up(pm->Settingsubpanel) || up(pm->Languagesubpanel);
        v.settings = v.settingsContents || up(pm->Settingpanel) || up(pm->Languagepanel);
        v.rate = up(pm->Ratepopup);
        v.win = up(gm->WinPanel) || up(gm->WinsubPanel);
        engine.forEachComponent<LevelScript>([&](LevelScript& level) {
            v.solved = v.solved || (level.isTaskComplete && !level.gameObject().destroyed());
        });
        v.solved = v.solved || !up(gm->HintBtn);
        return v;
    }

    int count() const { return hint + exit + settings + rate + win; }
    Panel shown() const {
        return hint       ? Panel::Hint
               : exit     ? Panel::Exit
               : settings ? Panel::Settings
               : rate     ? Panel::Rate
               : win      ? Panel::Win
                          : Panel::None;
    }
};

// The first rule the level screen breaks now, or "" when it keeps them all.
inline std::string brokenRule(qb::Engine& engine) {
    const GameManager* gm = GameManager::manager;
    if (!gm) return "";
    const ScreenView v = ScreenView::of(engine);
    if (v.count() > 1)
        return std::string("two panels up: ") + (v.hint ? "hint " : "") + (v.exit ? "exit " : "") +
               (v.settings ? "settings " : "") + (v.rate ? "rate " : "") + (v.win ? "win" : "");
    if (gm->showingExit != v.exit) return "showingExit is not whether the exit popup is up";
    if (v.exit && !gm->isPaused) return "the exit popup is up and the level is not paused";
    if (v.hint && !(gm->isPaused && !gm->canexit))
        return "the hint panel is up and isPaused is false or canexit true";
    if (v.settingsContents && !(gm->isPaused && !gm->canexit))
        return "the settings panel is up and isPaused is false or canexit true";
    if ((v.win || v.solved) && gm->canexit) return "the level is solved and canexit is true";
    if (v.count() == 0 && !v.solved && (gm->isPaused || !gm->canexit))
        return "nothing is up and the level is paused or the back key is off";
    return "";
}
