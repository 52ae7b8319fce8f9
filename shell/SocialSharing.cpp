// SocialSharing: subject "zundle", text "Zunndle application" and the running app's identifier.
#include "shell/SocialSharing.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "shell/ShareSheet.h"

// Shares a fixed subject and text through ShareSheet: the Share method offered to scenes only
// starts a sequence, which opens the sheet at the end of the frame.
QB_REGISTER_COMPONENT(SocialSharing);

void SocialSharing::describe(qb::FieldList<SocialSharing>& f) {
    f.method("Share", &SocialSharing::Share);
}

void SocialSharing::Share() {
    startSequence(ShareAndroidText(), "ShareAndroidText");
}

qb::Sequence SocialSharing::ShareAndroidText() {
    co_await qb::endOfFrame();
    const auto* settings = engine().service<qb::BuildSettings>();
    // Without a BuildSettings service the text goes out without the identifier.
    ShareSheet::open(engine(), "zundle",
                     std::string("Zunndle application") + (settings ? settings->appId : ""));
}
