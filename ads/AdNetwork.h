// AdNetwork: the root component of one ad network's adapter, found by its provider key: what the
// configuration and the mediation ask of every network.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/AdMediation.h"
#include "ads/MyData.h"
#include "platform/core/Component.h"

// As it stands, the base is a network without ads: it takes no ids, loads nothing, hands every
// show request on to the next network and, as banner provider, passes the banner on once the main
// screen is up. An adapter overrides what its network has (ads/template/ is the one to copy).
class AdNetwork : public qb::Component {
  public:
    // The network created with this provider key (compared exactly), or null. With two of one
    // key, the later one.
    static AdNetwork* find(std::string_view key);
    // Every network created and not yet destroyed, in the order they were created.
    static const std::vector<AdNetwork*>& all();

    // The configuration record has been applied: take this network's ad unit ids from it.
    virtual void takeIds(const MyData& record) {}

    // Starts the network; from here on it reports to mediation. isBanner: it shows the bottom
    // banner first.
    void initSDK(AdMediation& mediation, bool isBanner);

    // Keep one ad of each kind waiting; a load already running is not started again.
    virtual void LoadInterstitial() {}
    virtual void LoadRewarded() {}
    // Show the waiting ad, calling fullScreenOpening() first; with none waiting, hand
    // the request on (modeCheck_andShow_interstitial() or modeCheck_andShow_Rewarded()).
    virtual void ShowInterstitial();
    virtual void ShowRewarded();
    // Put up this network's bottom banner; one that fails to load calls nextProviderLoadBanner(),
    // and a network without a banner of its own (the default) calls it at once.
    virtual void LoadBanner();
    // Another network's banner has come up: take this one's down.
    virtual void otherBannerShown() {}
    // Once started, this network shows an ad over the splash and releases the splash itself when
    // that ad is dismissed or fails; mediation then leaves the splash to it.
    virtual bool releasesSplash() const { return false; }

    // A full-screen ad of this network is about to cover the game, or has closed or failed to
    // show: the admob app-open gate closes and opens (no app-open ad over another full-screen
    // ad, whichever network shows it), and mediation hears of it.
    void fullScreenOpening();
    void fullScreenClosed();

    void awake() override;
    void onDestroy() override;

  protected:
    explicit AdNetwork(std::string key) : key_(std::move(key)) {}

    // The network's own start: start the SDK, then LoadInterstitial() and LoadRewarded(), and as
    // banner provider LoadBannerOnMainScene(). By default all but the SDK start.
    virtual void startSDK(bool isBanner);
    // The mediation of initSDK(); before that, one that ignores every report.
    AdMediation& mediation() const;
    // Checks every 1 s until the level screen is up, then LoadBanner().
    qb::Sequence LoadBannerOnMainScene();
    // This network's banner has come up: every other network's otherBannerShown().
    void hideOtherBanners();

  private:
    std::string key_;
    AdMediation* mediation_ = nullptr;
};

// The root of a network's adapter with its static reference (AdmobManager::manager ...), set
// while the root exists: `class FBAdsManager : public AdNetworkRoot<FBAdsManager>`.
template <class Root>
class AdNetworkRoot : public AdNetwork {
  public:
    static inline Root* manager = nullptr;

    void awake() override {
        manager = static_cast<Root*>(this);
        AdNetwork::awake();
    }
    void onDestroy() override {
        if (manager == this) manager = nullptr;
        AdNetwork::onDestroy();
    }

  protected:
    using AdNetwork::AdNetwork;
};
