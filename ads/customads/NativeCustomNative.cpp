// NativeCustomNative: the native panel's item and its close.
#include "ads/customads/NativeCustomNative.h"

#include "platform/core/Engine.h"

// Shows one picked promotion on a card and hides it on close. Unlike the house interstitial, it
// neither stops the game clock nor hides other ads.
QB_REGISTER_COMPONENT(NativeCustomNative);

NativeCustomNative::NativeCustomNative()
    : NativeCustomList("/kovd/AppManage/Appmanageapi/api_native.php", kListKey) {}

void NativeCustomNative::describe(qb::FieldList<NativeCustomNative>& f) {
    describeList(f);
    f("native_panel", &NativeCustomNative::native_panel)("icon", &NativeCustomNative::icon)(
        "txtheader", &NativeCustomNative::txtheader)("txtInfo", &NativeCustomNative::txtInfo);
    f.method("showNative", &NativeCustomNative::showNative)
        .method("OnclickClose", &NativeCustomNative::OnclickClose);
}

void NativeCustomNative::showNative() {
    // Without items the request is passed to mediation as an interstitial, and the panel stays as
    // it was.
    if (!hasData) {
        if (AdMediation* m = mediation()) m->modeCheck_andShow_interstitial();
        return;
    }
    const NativeCustomItem& item = pick();
    navigateTo = item.redirect;
    // Each widget is optional: an unwired one is skipped and the rest of the card still appears.
    if (icon) icon->sprite = item.sp_logo;
    if (txtheader) txtheader->setText(item.name);
    if (txtInfo) txtInfo->setText(item.description);
    if (native_panel) native_panel->setActive(true);
}

void NativeCustomNative::OnclickClose() {
    if (native_panel) native_panel->setActive(false);
}
