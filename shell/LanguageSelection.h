// LanguageSelection: a language button of the language panel; stores the choice and shows whether
// it is the chosen one.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Image.h"

// The button's object is named with its language number ("0" to "7").
class LanguageSelection : public qb::Component {
  public:
    qb::Sprite SelectedBtn, UnselectedBtn, SelectedFlag, UnselectedFlag;
    qb::Image* BtnImage = nullptr;   // the button face
    qb::Image* FlagImage = nullptr;  // the language badge

    static void describe(qb::FieldList<LanguageSelection>& f);

    // Only stores the number: every text and button follows it on its next frame.
    void SelectLanguage(int LanguageInt);

    void update() override;
};
