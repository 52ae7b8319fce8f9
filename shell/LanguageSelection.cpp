// LanguageSelection: the stored choice and the selected look.
#include "shell/LanguageSelection.h"

#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "shell/StringConstant.h"

// SelectLanguage stores a language number in the preferences, and each button compares that number
// with its own object's name every frame to choose its sprites. The preference is the only state
// the buttons share, so the old choice drops its selected look without being told.
QB_REGISTER_COMPONENT(LanguageSelection);

void LanguageSelection::describe(qb::FieldList<LanguageSelection>& f) {
    f("SelectedBtn", &LanguageSelection::SelectedBtn)("UnselectedBtn",
                                                      &LanguageSelection::UnselectedBtn);
    f("SelectedFlag", &LanguageSelection::SelectedFlag)("UnselectedFlag",
                                                        &LanguageSelection::UnselectedFlag);
    f("BtnImage", &LanguageSelection::BtnImage)("FlagImage", &LanguageSelection::FlagImage);
    f.method("SelectLanguage", &LanguageSelection::SelectLanguage);
}

void LanguageSelection::SelectLanguage(int LanguageInt) {
    engine().prefs().setInt(StringConstant::LanguageInt, LanguageInt);
}

void LanguageSelection::update() {
    // Compared as text, so a name that is not a plain number simply never matches. With nothing
    // stored the default 0 selects the object named "0".
    const bool selected = std::to_string(engine().prefs().getInt(StringConstant::LanguageInt, 0)) ==
                          gameObject().name();
    if (BtnImage) BtnImage->sprite = selected ? SelectedBtn : UnselectedBtn;
    if (FlagImage) FlagImage->sprite = selected ? SelectedFlag : UnselectedFlag;
}
