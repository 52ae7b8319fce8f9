// AdNetwork: the networks by key, the defaults of a network without ads, and the main-screen wait
// of the banner.
#include "ads/AdNetwork.h"

#include <algorithm>

#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_AppOpen.h"
#include "platform/core/Engine.h"
#include "shell/PuzzleManager.h"

namespace {

// Keeps the list of living networks and gives a network without overrides its pass-it-on
// behaviour. awake() enters a network in this list and onDestroy() takes it out; find() and
// hideOtherBanners() work on what is in it at the time. initSDK() stores the mediation and then
// runs startSDK(), and reports go through mediation(). The list is a local static, built on first
// use, so it exists whenever a network asks for it.
std::vector<AdNetwork*>& created() {
    static std::vector<AdNetwork*> networks;
    return networks;
}

class NoMediation final : public AdMediation {
  public:
    void modeCheck_andShow_interstitial() override {}
    void modeCheck_andShow_Rewarded() override {}
    void nextProviderLoadBanner() override {}
    void OnRewardSuccess() override {}
    void fullScreenAdOpening() override {}
    void fullScreenAdClosed() override {}
};

}  // namespace

AdNetwork* AdNetwork::find(std::string_view key) {
    const std::vector<AdNetwork*>& networks = created();
    const auto it = std::find_if(networks.rbegin(), networks.rend(),
                                 [key](const AdNetwork* n) { return n->key_ == key; });
    return it == networks.rend() ? nullptr : *it;
}

const std::vector<AdNetwork*>& AdNetwork::all() {
    return created();
}

void AdNetwork::awake() {
    created().push_back(this);
}

void AdNetwork::onDestroy() {
    std::erase(created(), this);
}

void AdNetwork::initSDK(AdMediation& mediation, bool isBanner) {
    // Stored before the start, because a network may report while startSDK() is still running;
    // with the pointer still null that report would end in NoMediation.
    mediation_ = &mediation;
    startSDK(isBanner);
}

void AdNetwork::startSDK(bool isBanner) {
    if (isBanner) startSequence(LoadBannerOnMainScene(), "LoadBannerOnMainScene");
    LoadInterstitial();
    LoadRewarded();
}

void AdNetwork::ShowInterstitial() {
    mediation().modeCheck_andShow_interstitial();
}

void AdNetwork::ShowRewarded() {
    mediation().modeCheck_andShow_Rewarded();
}

void AdNetwork::LoadBanner() {
    mediation().nextProviderLoadBanner();
}

void AdNetwork::fullScreenOpening() {
    // Both pointers are tested because the admob root or its app-open part may be absent;
    // mediation is told either way.
    if (AdmobManager::manager && AdmobManager::manager->appopen)
        AdmobManager::manager->appopen->canshowAppOpen = false;
    mediation().fullScreenAdOpening();
}

void AdNetwork::fullScreenClosed() {
    if (AdmobManager::manager && AdmobManager::manager->appopen)
        AdmobManager::manager->appopen->canshowAppOpen = true;
    mediation().fullScreenAdClosed();
}

AdMediation& AdNetwork::mediation() const {
    static NoMediation none;
    return mediation_ ? *mediation_ : none;
}

// A missing PuzzleManager counts as not being on the main screen, so the wait goes on until there
// is one; with the screen already up the banner loads without a wait.
qb::Sequence AdNetwork::LoadBannerOnMainScene() {
    while (!PuzzleManager::manager || !PuzzleManager::manager->isMainScreen) co_await qb::wait(1);
    LoadBanner();
    engine().log().write("banner loadedd-------");
}

void AdNetwork::hideOtherBanners() {
    // By index: a network created meanwhile joins the list (destruction waits for the frame end).
    for (size_t i = 0; i < created().size(); ++i)
        if (created()[i] != this) created()[i]->otherBannerShown();
}
