// GetIds: the request and the record; failures are logged and leave the record empty.
#include "ads/GetIds.h"

#include <nlohmann/json.hpp>

#include "ads/Fetch.h"
#include "ads/GetData.h"
#include "platform/base/JsonText.h"
#include "platform/core/Engine.h"

// One coroutine does the work: it checks for settings, a second server address and an HTTP client,
// awaits the GET, then turns the body into MyIDList.myData. An exit before its last statement
// leaves that record as it was.
QB_REGISTER_COMPONENT(GetIds);

qb::Sequence GetIds::load() {
    const qb::BuildSettings* settings = engine().service<qb::BuildSettings>();
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    if (!settings || settings->secondServer.empty() || !http) co_return;  // not contacted
    qb::HttpOutcome outcome;
    co_await fetch(
        *http,
        qb::HttpRequest::getText(GetData::address(settings->secondServer, "/pivlo/game.php")),
        outcome);
    if (!outcome.ok()) {
        engine().log().write(outcome.error);
        co_return;
    }
    // Kept before it is parsed, so json holds the body even when the record is then refused.
    json = std::move(outcome.body);
    // Preset for a discarded parse, where fromFetched is not called and cannot give a reason.
    std::string why = "the body is not valid JSON";
    const nlohmann::json parsed = qb::parseDocument(json);
    std::optional<MyData> record;
    if (!parsed.is_discarded()) record = qb::TextRecord<MyData>::fromFetched(parsed, why);
    if (!record) {
        engine().log().write("The id record cannot be used (" + why + ")");
        co_return;
    }
    MyIDList.myData = std::move(*record);
}
