// DataInter: the request and the list; failures are logged and leave the list empty.
#include "ads/DataInter.h"

#include "ads/Fetch.h"
#include "ads/GetData.h"
#include "platform/core/Engine.h"

// Asks the second server for a list of games when the component starts, and keeps the parsed
// entries in data. One sequence runs through the settings check, the request, the parse and the
// copy. A step that fails ends it there, with data and isDataAvaialble untouched.
QB_REGISTER_COMPONENT(DataInter);

void DataInter::describe(qb::FieldList<DataInter>& f) {
    f("img", &DataInter::img)("isDataAvaialble", &DataInter::isDataAvaialble);
}

qb::Sequence DataInter::load() {
    const qb::BuildSettings* settings = engine().service<qb::BuildSettings>();
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    if (!settings || settings->secondServer.empty() || !http) co_return;  // not contacted
    qb::HttpOutcome outcome;
    co_await fetch(*http,
                   qb::HttpRequest::postForm(GetData::address(settings->secondServer,
                                                              "/yarvel/Appmanageapi/api_inter.php"),
                                             GetData::form(*settings)),
                   outcome);
    if (!outcome.ok()) {
        engine().log().write(outcome.error);
        co_return;
    }
    engine().log().detail(outcome.body);
    // Moved only after the log line above has read the body; parsing then works on the member.
    json = std::move(outcome.body);
    std::string why;
    std::optional<Root> root = parseRoot(json, why);
    if (!root) {
        engine().log().write("The list of games cannot be used (" + why + ")");
        co_return;
    }
    std::string names;
    for (const Inter& entry : root->inter) {
        data.push_back(entry);
        names += (names.empty() ? "" : ", ") + entry.name;
    }
    // A response may parse and still hold no games, so the flag follows the list and not the
    // parse.
    isDataAvaialble = !data.empty();
    engine().log().write("The list of games holds " + std::to_string(data.size()) +
                         (data.size() == 1 ? " game" : " games") +
                         (names.empty() ? "" : " (" + names + ")"));
}
