// LanguageManager: which text an object shows in the stored language.
#include "shell/LanguageManager.h"

#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"
#include "shell/StringConstant.h"

// Each frame the component reads the language number from the preferences, picks a text by the
// object's name and writes it to the UI text, or to the text mesh when there is no UI text. Three
// names go through levelText, which takes the record at PuzzleManager's levelindex and then the
// language within it. A missing record, language or text component leaves the shown text as it
// was.
QB_REGISTER_COMPONENT(LanguageManager);

void LanguageManager::describe(qb::FieldList<LanguageManager>& f) {
    f("AllHints", &LanguageManager::AllHints)("AllWinText", &LanguageManager::AllWinText);
    f("AllQuestions", &LanguageManager::AllQuestions)("MyStrings", &LanguageManager::MyStrings);
    f("selfText", &LanguageManager::selfText)("uText", &LanguageManager::uText);
    f("IsLevelText", &LanguageManager::IsLevelText);
}

void LanguageManager::onEnable() {
    findTexts();
    SetTxt();
}

void LanguageManager::findTexts() {
    selfText = gameObject().getComponent<qb::Text>();
    uText = gameObject().getComponent<qb::TextMesh>();
}

// levelindex is the template number less one, so the lists are ordered by template and not by
// stored level: while template 12 plays, record 11 is read.
const std::string* LanguageManager::levelText(const std::vector<LocalisedText>& list,
                                              int language) const {
    if (!PuzzleManager::manager) return nullptr;
    const int index = PuzzleManager::manager->levelindex;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].forLanguage(language);
}

void LanguageManager::write(const std::string* text) {
    if (!text) return;
    if (selfText)
        selfText->setText(*text);
    else if (uText)
        uText->setText(*text);
}

void LanguageManager::SetTxt() {
    if (!selfText && !uText) return;
    // Read afresh every time: a choice in the language panel shows on the next frame.
    const int language = engine().prefs().getInt(StringConstant::LanguageInt, 0);
    const std::string& name = gameObject().name();
    // Handled before the TxtClearBool test, so the win message is still written while that flag
    // holds the other texts.
    if (name == "txt win msg") return write(levelText(AllHints, language));
    if (GameManager::TxtClearBool) return;  // the win panel is up: the rest keep their text
    if (name == "QuestionText") return write(levelText(AllQuestions, language));
    if (name == "Txt Hint") return write(levelText(AllWinText, language));
    if (language < 0 || language >= static_cast<int>(MyStrings.size())) return;
    // A copy, because the level number is appended to it; appending to MyStrings itself would
    // lengthen the stored text on every frame.
    std::string text = MyStrings[language];
    if (IsLevelText)
        text += std::to_string(PuzzleManager::manager ? PuzzleManager::manager->Level() : 1);
    write(&text);
}
