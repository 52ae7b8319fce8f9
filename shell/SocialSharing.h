// SocialSharing: a share button of its own, sharing a fixed text with the app's identifier.
#pragma once

#include "platform/core/ComponentRegistry.h"

class SocialSharing : public qb::Component {
  public:
    static void describe(qb::FieldList<SocialSharing>& f);

    void Share();  // no button sound
    // Waits for the end of the frame, then opens the share sheet.
    qb::Sequence ShareAndroidText();
};
