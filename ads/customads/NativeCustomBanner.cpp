// NativeCustomBanner: the list load, the wait for the level screen, and the banner that takes the
// bottom from the other networks and changes item while it stays up.
#include "ads/customads/NativeCustomBanner.h"

#include "ads/customads/NativeCustomAdsManager.h"
#include "platform/core/Engine.h"
#include "shell/PuzzleManager.h"

QB_REGISTER_COMPONENT(NativeCustomBanner);

NativeCustomBanner::NativeCustomBanner()
    : NativeCustomList("/kovd/AppManage/Appmanageapi/api_banner.php", kListKey) {}

void NativeCustomBanner::describe(qb::FieldList<NativeCustomBanner>& f) {
    describeList(f);
    f("bannerRefreshTime", &NativeCustomBanner::bannerRefreshTime)(
        "bannerPanel", &NativeCustomBanner::bannerPanel)("bg", &NativeCustomBanner::bg);
    f.method("showBanner", &NativeCustomBanner::showBanner)
        .method("HideBanner", &NativeCustomBanner::HideBanner);
}

void NativeCustomBanner::LoadData(bool isBanner) {
    startSequence(load(isBanner), "NativeCustomBanner.LoadData");
}

qb::Sequence NativeCustomBanner::load(bool isBanner) {
    co_await loadList();
    if (isBanner)
        startSequence(LoadBannerOnMainScene(), "NativeCustomBanner.LoadBannerOnMainScene");
}

qb::Sequence NativeCustomBanner::LoadBannerOnMainScene() {
    while (!PuzzleManager::manager || !PuzzleManager::manager->isMainScreen) co_await qb::wait(1);
    showBanner();
    engine().log().write("banner loadedd-------");
}

void NativeCustomBanner::showBanner() {
    if (!hasData) {
        if (AdMediation* m = mediation()) m->nextProviderLoadBanner();
        return;
    }
    showItem();
    // One refresh at a time, however often the banner is asked for.
    refresh_.stop();
    refresh_ = startSequence(refresh(), "NativeCustomBanner.refresh");
}

void NativeCustomBanner::showItem() {
    const NativeCustomItem& item = pick();
    navigateTo = item.redirect;
    if (bg) bg->sprite = item.sp_banner;
    if (bannerPanel) bannerPanel->setActive(true);
    engine().trace().event("house_banner", {{"id", item.id}});
    if (NativeCustomAdsManager* ads = NativeCustomAdsManager::manager) ads->hideOtherBanners();
}

qb::Sequence NativeCustomBanner::refresh() {
    for (;;) {
        co_await qb::wait(bannerRefreshTime);
        if (!bannerPanel || !bannerPanel->activeSelf()) co_return;  // hidden: the refresh ends
        showItem();
    }
}

void NativeCustomBanner::HideBanner() {
    if (bannerPanel) bannerPanel->setActive(false);
}
