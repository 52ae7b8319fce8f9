// LanguageManager: keeps the text of its object in the stored language, every frame.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"
#include "shell/LocalisedText.h"

// Three object names take the current level's record of a list; the names pair with the lists
// crosswise ("txt win msg" reads AllHints, "Txt Hint" reads AllWinText), and the scenes fill the
// lists to match. Every other object takes MyStrings[language], optionally with the level number.
class LanguageManager : public qb::Component {
  public:
    std::vector<HintString> AllHints;     // for the object named "txt win msg"
    std::vector<WinString> AllWinText;    // for the object named "Txt Hint"
    std::vector<QueString> AllQuestions;  // for the object named "QuestionText"
    std::vector<std::string> MyStrings;   // the fixed text per language number
    qb::Text* selfText = nullptr;         // looked up on the object when enabled
    qb::TextMesh* uText = nullptr;        // likewise; written only without a UI text
    bool IsLevelText = false;             // the fixed text is followed by the stored level

    static void describe(qb::FieldList<LanguageManager>& f);

    void SetTxt();

    void onEnable() override;
    void start() override { findTexts(); }
    void update() override { SetTxt(); }

  private:
    void findTexts();
    // The current level's text of a record list in `language`; null when there is none.
    const std::string* levelText(const std::vector<LocalisedText>& list, int language) const;
    void write(const std::string* text);
};
