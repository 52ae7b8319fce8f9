// NoticeLanguage: the copied caption follows the stored language.
#include "shell/NoticeLanguage.h"

#include "platform/core/Engine.h"
#include "platform/render/Notice.h"
#include "platform/storage/Prefs.h"
#include "shell/StringConstant.h"

// Hands the caption to the Notice service only when the stored language differs from the one last
// handed over. The starting value -1 is no valid position in Copied, so the first valid language
// always counts as a change.
QB_REGISTER_COMPONENT(NoticeLanguage);

void NoticeLanguage::describe(qb::FieldList<NoticeLanguage>& f) {
    f("Copied", &NoticeLanguage::Copied);
}

void NoticeLanguage::update() {
    const int language = engine().prefs().getInt(StringConstant::LanguageInt, 0);
    qb::Notice* notice = engine().service<qb::Notice>();
    if (!notice || language == shownLanguage_) return;
    if (language < 0 || language >= static_cast<int>(Copied.size())) return;
    notice->setCopiedCaption(Copied[language]);
    // Set only after the hand-over, so an absent service or a missing caption is tried again next
    // frame.
    shownLanguage_ = language;
}
