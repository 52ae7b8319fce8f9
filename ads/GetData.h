// GetData: the app configuration: the preset record of the scene, replaced by the record fetched
// from the ad-management server once the analytics start-up has finished.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/MyData.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/http/HttpRequest.h"
#include "platform/render/Sprite.h"

class GetData : public qb::Component {
  public:
    qb::Sprite WebIcon;  // the web button's icon once downloaded
    MyData mydata;

    static void describe(qb::FieldList<GetData>& f);
    // The loader on the ad object (the object of AdsManager::manager), or null.
    static GetData* instance();
    // A whole decimal number ("12", "-3"); nothing for empty text, signs alone, spaces or other
    // characters.
    static std::optional<int> parseDecimal(const std::string& text);
    // A fetched record: a JSON object whose known keys hold text and whose adscounter is a whole
    // decimal number. Anything else gives nothing and, in why, the reason.
    static std::optional<MyData> parseRecord(const std::string& text, std::string& why);
    // The form the maker's servers take: package, ensure (the access code), user, in this order.
    static std::vector<qb::HttpRequest::Field> form(const qb::BuildSettings& settings);
    // A path on a server given as "https://host:port" (a trailing slash is allowed).
    static std::string address(const std::string& server, const char* path);

    // The loading sequence: wait for analytics, request, parse, apply, icon.
    qb::Sequence inItApi();
    qb::Sequence loadData();
    qb::Sequence setData();
    qb::Sequence GetWebIcon();

    // Spreads mydata over the ad side, the progression and the web button: what a fetched
    // record that passed its checks does, 0.5 s after it came.
    void applyRecord();

    void start() override { startSequence(inItApi(), "inItApi"); }

  private:
    std::string json;  // the body of the last successful fetch
};
