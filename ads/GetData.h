// GetData: the app configuration: the preset record of the scene, replaced by the fetched one when
// there is one.
#pragma once

#include <optional>
#include <string>

#include "ads/MyData.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Sprite.h"

class GetData : public qb::Component {
  public:
    qb::Sprite WebIcon;
    MyData mydata;

    static void describe(qb::FieldList<GetData>& f);
    // The loader on the ad object (the object of AdsManager::manager), or null.
    static GetData* instance();
    // A whole decimal number ("12", "-3"); nothing for empty text, signs alone, spaces or other
    // characters.
    static std::optional<int> parseDecimal(const std::string& text);

    void start() override;
};
