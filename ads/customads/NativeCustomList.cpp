// NativeCustomList: the list request, the picture downloads, the random pick and the tap.
#include "ads/customads/NativeCustomList.h"

#include "ads/Fetch.h"
#include "ads/GetData.h"
#include "ads/customads/NativeCustomAdsManager.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/UrlOpener.h"
#include "platform/render/Graphics.h"

// Gives the house-ad components their list of promotions and the link a tap opens. loadList()
// fetches and parses the list, marks it usable through hasData, then fills in the pictures while
// shows may already be picking items. A show takes an item from pick() and stores its link in
// navigateTo, which OnclickBtnAction() opens. Until then awake() supplies the build's default
// page, unless a link is already set.
void NativeCustomList::awake() {
    const qb::BuildSettings* settings = engine().service<qb::BuildSettings>();
    if (navigateTo.empty() && settings) navigateTo = settings->defaultWebPage;
}

std::string NativeCustomList::what() const {
    return std::string("house ") + key_ + " list";
}

qb::Sequence NativeCustomList::loadList() {
    const qb::BuildSettings* settings = engine().service<qb::BuildSettings>();
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    // Each failure below is logged and leaves root without a new list; the sequence still goes on
    // to the wait.
    if (!settings || settings->configServer.empty() || !http) {
        engine().log().write("No ad server or HTTP client: the " + what() + " stays empty");
    } else {
        qb::HttpOutcome outcome;
        co_await fetch(*http,
                       qb::HttpRequest::postForm(GetData::address(settings->configServer, path_),
                                                 GetData::form(*settings)),
                       outcome);
        if (!outcome.ok()) {
            engine().log().write(outcome.error);
        } else {
            std::string why;
            root = parseList(outcome.body, key_, why);
            if (!root) engine().log().write("The " + what() + " cannot be used (" + why + ")");
        }
    }
    co_await qb::wait(1);
    // Covers both no usable list and a valid but empty one; hasData is left alone, and pick() is
    // never given an empty list by this path.
    if (!root || root->empty()) co_return;
    hasData = true;
    // The defaults first: an item picked while its pictures are on the way shows them.
    for (NativeCustomItem& item : *root) {
        item.sp_logo = spDefault_logo;
        item.sp_banner = spDefault_banner;
    }
    // Downloads run strictly one after another, logo then banner: three items make up to six
    // requests in turn. The references into root are held across the waits, so the list must not
    // be replaced or resized meanwhile.
    for (NativeCustomItem& item : *root) {
        co_await download(item.logo, item.sp_logo);
        co_await download(item.banner, item.sp_banner);
    }
}

// Both parameters are references used after a suspension, so the caller must keep them alive until
// the download ends; loadList() does so by awaiting it.
qb::Sequence NativeCustomList::download(const std::string& url, qb::Sprite& into) {
    qb::HttpClient* http = engine().service<qb::HttpClient>();
    qb::Graphics* graphics = engine().service<qb::Graphics>();
    if (!http || !graphics) co_return;  // the defaults stay
    qb::HttpOutcome outcome;
    co_await fetch(*http, qb::HttpRequest::getImage(url), outcome);
    if (!outcome.ok()) {
        engine().log().write("House ad picture > " + outcome.error);
        co_return;
    }
    qb::RenderDevice& device = graphics->device();
    const qb::TextureId texture = device.createTextureFromImageData(outcome.bytes());
    // Data can arrive successfully and still not be an image; into is assigned only after this
    // test, so the default picture survives.
    if (!texture.valid()) {
        engine().log().write("House ad picture > the image cannot be decoded");
        co_return;
    }
    into = qb::Sprite{"", texture, device.textureSize(texture), 100};
}

NativeCustomItem& NativeCustomList::pick() {
    const int n = static_cast<int>(root->size());
    NativeCustomAdsManager* ads = NativeCustomAdsManager::manager;
    // Without a manager there is no random source, and the first item is used.
    return (*root)[ads ? ads->randomIndex(n) : 0];
}

AdMediation* NativeCustomList::mediation() const {
    NativeCustomAdsManager* ads = NativeCustomAdsManager::manager;
    return ads ? &ads->mediation() : nullptr;
}

void NativeCustomList::OnclickBtnAction() {
    if (navigateTo.empty()) return;
    if (auto* opener = engine().service<qb::UrlOpener>()) opener->open(navigateTo);
}
