// GetData: the configuration request, the checks on what comes back, and the record spread over the
// ad side, the progression and the web button.
#include "ads/GetData.h"

#include "ads/AdNetwork.h"
#include "ads/AdsManager.h"
#include "ads/Fetch.h"
#include "ads/analytics/FireBaseManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Graphics.h"
#include "shell/PuzzleManager.h"
#include "shell/SplashScene.h"
#include "shell/StringConstant.h"

// Fetches the configuration record, checks it and spreads it over the game. Control passes through
// a chain of sequences: inItApi() waits for the analytics start, loadData() fetches, setData()
// parses, and applyRecord() hands the values on. The members json and mydata carry the data from
// step to step. A path that ends early releases the splash, and applyRecord() releases it or
// leaves that to AdsManager, so that the game does not stay behind it.
QB_REGISTER_COMPONENT(GetData);

namespace {
constexpr const char* kConfigPath = "/kovd/AppManage/Appmanageapi/api.php";
}

void GetData::describe(qb::FieldList<GetData>& f) {
    f("WebIcon", &GetData::WebIcon)("mydata", &GetData::mydata);
}

GetData* GetData::instance() {
    return AdsManager::manager ? AdsManager::manager->gameObject().getComponent<GetData>()
                               : nullptr;
}

std::vector<qb::HttpRequest::Field> GetData::form(const qb::BuildSettings& settings) {
    return {{"package", settings.appId}, {"ensure", settings.accessCode}, {"user", "newuser"}};
}

std::string GetData::address(const std::string& server, const char* path) {
    // The paths begin with a slash, so one at the end of the server is dropped: "host/" and "/a"
    // give "host/a".
    const bool slash = !server.empty() && server.back() == '/';
    return (slash ? server.substr(0, server.size() - 1) : server) + path;
}

// Looks every 0.5 s and reads the pointer anew each time, so the wait also ends if the pointer
// becomes null.
qb::Sequence GetData::inItApi() {
    if (!FireBaseManager::manager)
        engine().log().write(
            "No analytics starter in the scene: fetching the configuration at once");
    while (FireBaseManager::manager && !FireBaseManager::manager->isCalled) co_await qb::wait(0.5);
    startSequence(loadData(), "loadData");
}

qb::Sequence GetData::loadData() {
    const qb::BuildSettings* settings = engine().service<qb::BuildSettings>();
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    const bool serverSet = settings && !settings->configServer.empty();
    if (!serverSet || !http) {
        engine().log().write(
            std::string(serverSet ? "No HTTP client" : "No configuration server is set") +
            ": starting offline with the preset configuration");
        SplashScene::release();
        co_return;
    }
    qb::HttpOutcome outcome;
    co_await fetch(
        *http,
        qb::HttpRequest::postForm(address(settings->configServer, kConfigPath), form(*settings)),
        outcome);
    if (!outcome.ok()) {
        // No ads this run: hasData stays false and the preset record stays.
        engine().log().write(outcome.error);
        SplashScene::release();
        co_return;
    }
    // Moved into the member because setData() runs as a sequence of its own and cannot see this
    // one's outcome.
    json = std::move(outcome.body);
    startSequence(setData(), "setData");
}

qb::Sequence GetData::setData() {
    std::string why;
    std::optional<MyData> record = parseRecord(json, why);
    if (!record) {
        // Taken as a failed fetch: nothing of it is applied.
        engine().log().write("The configuration record cannot be used (" + why +
                             "): keeping the preset configuration");
        SplashScene::release();
        co_return;
    }
    // Replaced only as a whole, after the check. During the wait below mydata is already new while
    // the ad manager and the networks still hold their earlier values.
    mydata = std::move(*record);
    co_await qb::wait(0.5);
    applyRecord();
}

void GetData::applyRecord() {
    AdsManager* ads = AdsManager::manager;
    if (ads) {
        // Set for now; the end of the method takes it back unless adsstatus is "on".
        ads->hasData = true;
        if (mydata.howtoshowads == StringConstant::sequence)
            ads->FlowData.Admod = TypeAdmod::Sequence;
        else if (mydata.howtoshowads == StringConstant::alternate)
            ads->FlowData.Admod = TypeAdmod::Alternate;
        ads->FlowData.AdsSequence = mydata.adplatform;
        ads->ad_frequency = parseDecimal(mydata.adscounter).value_or(0);  // checked by parseRecord
    }
    // Comes before initProvider_and_SDKs() below, whose start loads ads that need these ids.
    for (AdNetwork* network : AdNetwork::all()) network->takeIds(mydata);
    if (PuzzleManager::manager) PuzzleManager::manager->canExit = mydata.exitscreen == "on";
    if (mydata.webadsstatus == "on") startSequence(GetWebIcon(), "GetWebIcon");
    if (ads && mydata.adsstatus == "on") {
        ads->initProvider_and_SDKs();  // releases the splash itself, or leaves that to the ads
    } else {
        // Makes request() end each later request with "ads off"; the mode and list taken over
        // above stay in place.
        if (ads) ads->hasData = false;
        SplashScene::release();
    }
}

// A failure in one of these steps is only logged and leaves WebIcon as it was; neither the ads nor
// the splash wait for the picture.
qb::Sequence GetData::GetWebIcon() {
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    qb::Graphics* graphics = engine().service<qb::Graphics>();
    if (!http || !graphics) {
        engine().log().write("Web URL > no HTTP client or graphics device");
        co_return;
    }
    qb::HttpOutcome outcome;
    co_await fetch(*http, qb::HttpRequest::getImage(mydata.webicon), outcome);
    if (!outcome.ok()) {
        engine().log().write("Web URL > " + outcome.error);
        co_return;
    }
    qb::RenderDevice& device = graphics->device();
    const qb::TextureId texture = device.createTextureFromImageData(outcome.bytes());
    if (!texture.valid()) {
        engine().log().write("Web URL > the image cannot be decoded");
        co_return;
    }
    WebIcon = qb::Sprite{"", texture, device.textureSize(texture), 100};
}
