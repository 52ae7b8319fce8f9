// NativeCustomInterstitial: the full-screen panel opened over a stopped game, its real-time fades
// and countdown ring, and the close that gives the game back.
#include "ads/customads/NativeCustomInterstitial.h"

#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_BannerAds.h"
#include "ads/customads/NativeCustomAdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "shell/GameManager.h"

// Runs one full-screen panel in two forms that share open() and differ by isRewarded. Each show
// method sets that flag, then either hands the request back to mediation for lack of items or
// opens the panel. open() fills in a picked item, covers the game and stops its clock;
// OnclickClose() undoes this and reports the reward. Tweens run in real time because the game
// clock stands at zero meanwhile.
QB_REGISTER_COMPONENT(NativeCustomInterstitial);

namespace {

// While a house ad covers the game: no app-open ad, no admob banner, no exit popup.
void coverGame(bool covered) {
    // Called with true from open() and false from OnclickClose(); the calls must stay paired, or
    // the admob banner stays hidden and canexit stays false.
    if (NativeCustomAdsManager* house = NativeCustomAdsManager::manager)
        covered ? house->fullScreenOpening() : house->fullScreenClosed();
    if (AdmobManager* admob = AdmobManager::manager; admob && admob->banner)
        covered ? admob->banner->HideBanner() : admob->banner->Showbanner();
    if (GameManager::manager) GameManager::manager->canexit = !covered;
}

}  // namespace

NativeCustomInterstitial::NativeCustomInterstitial()
    : NativeCustomList("/kovd/AppManage/Appmanageapi/api_inter.php", kListKey) {}

void NativeCustomInterstitial::describe(qb::FieldList<NativeCustomInterstitial>& f) {
    describeList(f);
    f("interstitialPanel", &NativeCustomInterstitial::interstitialPanel)(
        "btnclose", &NativeCustomInterstitial::btnclose)("bg", &NativeCustomInterstitial::bg);
    f("fade", &NativeCustomInterstitial::fade)("icon", &NativeCustomInterstitial::icon)(
        "closefill", &NativeCustomInterstitial::closefill);
    f("txtheader", &NativeCustomInterstitial::txtheader)(
        "txtInfo", &NativeCustomInterstitial::txtInfo)("isRewarded",
                                                       &NativeCustomInterstitial::isRewarded);
    f.method("OnclickClose", &NativeCustomInterstitial::OnclickClose)
        .method("showInterstitial", &NativeCustomInterstitial::showInterstitial)
        .method("showInterstitial_as_Reward",
                &NativeCustomInterstitial::showInterstitial_as_Reward);
}

void NativeCustomInterstitial::LoadData() {
    startSequence(loadList(), "NativeCustomInterstitial.LoadData");
}

void NativeCustomInterstitial::showInterstitial() {
    isRewarded = false;
    if (!hasData) {
        if (AdMediation* m = mediation()) m->modeCheck_andShow_interstitial();
        return;
    }
    open();
}

void NativeCustomInterstitial::showInterstitial_as_Reward() {
    // Set before any early return, since open() reads it to choose the button's state, the
    // countdown and the mediation fallback.
    isRewarded = true;
    if (!hasData) {
        if (AdMediation* m = mediation()) m->modeCheck_andShow_Rewarded();
        return;
    }
    open();
}

void NativeCustomInterstitial::open() {
    // Checked before anything changes, so an unwired panel leaves the clock and the other ads
    // untouched, and the request goes on to mediation in its own form.
    if (!interstitialPanel || !fade || !closefill || !btnclose) {
        engine().log().write("The house interstitial's panel is not wired: no house ad shown");
        if (AdMediation* m = mediation())
            isRewarded ? m->modeCheck_andShow_Rewarded() : m->modeCheck_andShow_interstitial();
        return;
    }
    fade->gameObject().setActive(true);
    fadeTo(1, kFadeIn);
    // The rewarded form leaves the button as the last close left it: off.
    closefill->fillAmount = isRewarded ? 1.f : 0.f;
    if (!isRewarded) btnclose->interactable = true;

    const NativeCustomItem& item = pick();
    // Stored at each show so that a tap opens the link of the item on screen.
    navigateTo = item.redirect;
    if (icon) icon->sprite = item.sp_logo;
    if (bg) bg->sprite = item.sp_banner;
    if (txtheader) txtheader->setText(item.name);
    if (txtInfo) txtInfo->setText(item.description);
    engine().trace().event("house_interstitial", {{"id", item.id}, {"isRewarded", isRewarded}});

    coverGame(true);
    interstitialPanel->setActive(true);
    // The ring starts only when the 1 s fade-out completes and then runs from 1 to 0 in 5 s, so a
    // rewarded ad's button is switched on about 6 real seconds after opening. The form is captured
    // by value, so a later change of isRewarded does not affect this countdown.
    fadeTo(0, kFadeOut, [this, countdown = isRewarded] {
        fade->gameObject().setActive(true);
        if (!countdown) return;
        qb::Tweens::field(*closefill, closefill->fillAmount, 0, kCountdown)
            .setEase(qb::Ease::Linear)
            .setRealtime()
            .onComplete([this] { btnclose->interactable = true; });
    });
    engine().clock().setTimeScale(0);
}

void NativeCustomInterstitial::fadeTo(float alpha, double seconds, std::function<void()> done) {
    // Real time is essential here: open() sets the time scale to 0, and a tween on game time would
    // never finish.
    qb::Tween tween = qb::Tweens::fade(*fade, alpha, seconds).setRealtime();
    if (done) tween.onComplete(std::move(done));
}

void NativeCustomInterstitial::OnclickClose() {
    if (!interstitialPanel || !fade || !btnclose) return;
    // Switched off at once so a second tap cannot repeat the close and its reward; the next
    // rewarded show also relies on finding it off.
    btnclose->interactable = false;
    fadeTo(1, kFadeIn);
    interstitialPanel->setActive(false);
    // The reward is reported at the close, not when the ring runs out.
    if (AdMediation* m = mediation(); m && isRewarded) m->OnRewardSuccess();
    engine().clock().setTimeScale(1);
    coverGame(false);
}
