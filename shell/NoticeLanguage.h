// NoticeLanguage: keeps the platform's notice captions in the stored language.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"

// The desktop's stand-ins for the share sheet and the link opener tell the player with a notice
// that something went to the clipboard; its caption is a row of the texts table like every
// other text, handed to the platform's Notice whenever the stored language changes.
class NoticeLanguage : public qb::Component {
  public:
    std::vector<std::string> Copied;  // "Copied to the clipboard", per language number

    static void describe(qb::FieldList<NoticeLanguage>& f);

    void update() override;

  private:
    int shownLanguage_ = -1;
};
