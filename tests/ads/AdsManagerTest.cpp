// AdsManager over recording networks: the start-up, the attempt chains of both request kinds in
// both modes, the interstitial countdown, the banner walk, and the development server's record
// with the networks the game has.
#include <gtest/gtest.h>

#include <set>

#include "ConfigFixture.h"
#include "ads/AdNetwork.h"

namespace {

using Calls = std::vector<std::string>;

// Shows what it has ready and hands the rest on as a network without ads does; writes every ad
// it shows and every banner it is asked for into the test's list.
class RecordingNetwork : public AdNetwork {
  public:
    // The list is held by reference and shared by the networks of a test, so it shows the order of
    // calls across networks. It must outlive them.
    RecordingNetwork(std::string key, Calls& calls) : AdNetwork(key), key_(key), calls_(calls) {}

    bool interstitialReady = false, rewardedReady = false, bannerFills = false;
    bool holdsSplash = false;
    std::vector<bool> starts;  // isBanner of each start

    void ShowInterstitial() override {
        // The base version passes the request back to the mediation, which then tries the next
        // provider.
        if (!interstitialReady) return AdNetwork::ShowInterstitial();
        calls_.push_back(key_ + " interstitial");
    }
    void ShowRewarded() override {
        if (!rewardedReady) return AdNetwork::ShowRewarded();
        calls_.push_back(key_ + " rewarded");
    }
    void LoadBanner() override {
        // Recorded before the outcome is decided, unlike the two shows above, so the list also
        // names networks that were asked and had no banner.
        calls_.push_back(key_ + " banner");
        if (!bannerFills) AdNetwork::LoadBanner();
    }
    // True tells AdsManager that this network will let the splash go itself, so the manager must
    // not do it at start-up.
    bool releasesSplash() const override { return holdsSplash; }

  protected:
    void startSDK(bool isBanner) override {
        // Notes the role, then lets the base start run, since that is what later asks the banner
        // provider for its banner.
        starts.push_back(isBanner);
        AdNetwork::startSDK(isBanner);
    }

  private:
    std::string key_;
    Calls& calls_;
};

class AdsManagerTest : public ConfigFixture {
  protected:
    // The boot scene with the configuration never sent: the test switches ads on itself.
    void bootQuiet() {
        bootGame({0, "Available", true});
        // Fetched again at each boot, because a test that boots several times gets a new manager
        // each time.
        ads = AdsManager::manager;
    }
    // Found before the scene's network of the same key, being created later.
    RecordingNetwork& add(const std::string& key) {
        qb::GameObject& object = engine->createObject(key, &find("Game/Ads")->transform());
        // Attached ready-made because the constructor takes arguments, which the addComponent call
        // of a default-built component has no room for.
        return *static_cast<RecordingNetwork*>(
            object.attach(std::make_unique<RecordingNetwork>(key, calls)));
    }
    // Stands in for an applied server record: the switch, the mode and the comma-separated list
    // must be in place before the start-up call that reads them.
    void startAds(TypeAdmod mode, const std::string& list) {
        ads->hasData = true;
        ads->FlowData.Admod = mode;
        ads->FlowData.AdsSequence = list;
        ads->initProvider_and_SDKs();
    }
    // The providers asked since the last call.
    Calls attempts() {
        // The trace keeps growing during a game, so attemptsSeen marks how far it has been read
        // and only newer entries are returned.
        Calls out;
        const auto all = events("ad_attempt");
        for (size_t i = attemptsSeen; i < all.size(); ++i) out.push_back(all[i]["provider"]);
        attemptsSeen = all.size();
        return out;
    }
    Calls take() { return std::exchange(calls, {}); }
    // Reads through the splash's static pointer, so it is valid only while the boot scene is up.
    bool splashReleased() const { return SplashScene::instance->canLoadScene; }

    AdsManager* ads = nullptr;
    Calls calls;
    size_t attemptsSeen = 0;
};

// The list is cut at each comma and nothing is trimmed or dropped, which gives seven entries. "
// admob" with its space names no network, so admob starts once, and only the first entry's network
// starts as banner provider.
TEST_F(AdsManagerTest, StartUpStartsEachListedNetworkOnceAnEntryAndNamesOneBannerProvider) {
    bootQuiet();
    RecordingNetwork& unity = add("unity");
    RecordingNetwork& admob = add("admob");
    RecordingNetwork& custom = add("customads");
    RecordingNetwork& fb = add("facebook");
    startAds(TypeAdmod::Sequence, "unity,admob,customads,facebook, admob,,applovin");

    EXPECT_EQ(ads->AdsSequence,
              (Calls{"unity", "admob", "customads", "facebook", " admob", "", "applovin"}));
    EXPECT_EQ(ads->currentAdProvider_interstitial, "unity");
    EXPECT_EQ(ads->currentAdProvider_reward, "unity");
    EXPECT_EQ(unity.starts, std::vector<bool>{true});
    for (RecordingNetwork* other : {&admob, &custom, &fb})
        EXPECT_EQ(other->starts, std::vector<bool>{false});
    EXPECT_EQ(ads->bannerproviderCounter, 1);
    const Calls lines = {"Unity banner +True", "Admob banner + False", "Custom banner + False",
                         "FB banner + False"};
    // Comparing with a one-element list also proves that each line was logged exactly once.
    for (const std::string& line : lines) EXPECT_EQ(logged(line), Calls{line});
    const AdsFlowData& flow = ads->FlowData;
    for (TypeYesNo flag :
         {flow.ProviderAdmob, flow.ProviderFB, flow.ProviderUnity, flow.ProviderCustom})
        EXPECT_EQ(flag, TypeYesNo::Yes);
    EXPECT_EQ(flow.ShowExitBanner, TypeYesNo::No);
    EXPECT_TRUE(splashReleased()) << "no started network shows an ad over the splash";
}

// The banner role goes by key, not by position: both admob entries match the banner provider, so
// both starts carry true and each raises the counter.
TEST_F(AdsManagerTest, KeyListedTwiceStartsTwiceAndANetworkShowingOverTheSplashKeepsIt) {
    bootQuiet();
    RecordingNetwork& admob = add("admob");
    RecordingNetwork& fb = add("facebook");
    admob.holdsSplash = true;
    startAds(TypeAdmod::Sequence, "admob,facebook,admob");
    EXPECT_EQ(admob.starts, (std::vector<bool>{true, true}));
    EXPECT_EQ(fb.starts, std::vector<bool>{false});
    EXPECT_EQ(ads->bannerproviderCounter, 2) << "counted at each start as banner provider";
    EXPECT_EQ(logged("Admob banner + True").size(), 2u);
    // Leaves time for a late release to show up before the flag is checked.
    runFor(1);
    EXPECT_FALSE(splashReleased());
}

// A request makes at most list length + 1 attempts: with "admob,facebook" and no ads that is
// admob, facebook, admob. Sequence begins each request at the head. Alternate goes on after the
// last network asked: with only facebook ready in "admob,facebook,unity", the first request asks
// admob and facebook, the second unity, admob and facebook. An entry that names no network ends
// the request, and in alternate mode the position stays there.
TEST_F(AdsManagerTest, RequestsTryTheListWithinItsLengthPlusOneAttemptsInEitherMode) {
    struct Case {
        const char* name;
        TypeAdmod mode;
        const char* list;
        std::set<std::string> ready;
        std::vector<Calls> asked;  // per request
        Calls shown;               // per request, "" for none
        bool adsOn = true;
    };
    const Case cases[] = {
        {"sequence, nobody has an ad: the first is asked again",
         TypeAdmod::Sequence,
         "admob,facebook",
         {},
         {{"admob", "facebook", "admob"}, {"admob", "facebook", "admob"}},
         {"", ""}},
        {"sequence, the head always has one",
         TypeAdmod::Sequence,
         "admob,facebook",
         {"admob", "facebook"},
         {{"admob"}, {"admob"}, {"admob"}},
         {"admob", "admob", "admob"}},
        {"alternate, both always have one",
         TypeAdmod::Alternate,
         "admob,facebook",
         {"admob", "facebook"},
         {{"admob"}, {"facebook"}, {"admob"}, {"facebook"}},
         {"admob", "facebook", "admob", "facebook"}},
        {"alternate goes on after the network that showed",
         TypeAdmod::Alternate,
         "admob,facebook,unity",
         {"facebook"},
         {{"admob", "facebook"}, {"unity", "admob", "facebook"}},
         {"facebook", "facebook"}},
        {"alternate stops for good at an entry that names no network",
         TypeAdmod::Alternate,
         "admob, facebook",
         {"admob", "facebook"},
         {{"admob"}, {}, {}},
         {"admob", "", ""}},
        {"sequence stops every request at such an entry at the head",
         TypeAdmod::Sequence,
         "applovin,admob",
         {"admob"},
         {{}, {}},
         {"", ""}},
        {"a network the game lacks hands on",
         TypeAdmod::Sequence,
         "customads,admob",
         {"admob"},
         {{"customads", "admob"}},
         {"admob"}},
        {"a key listed twice counts twice",
         TypeAdmod::Sequence,
         "admob,admob",
         {},
         {{"admob", "admob", "admob"}},
         {""}},
        {"no mode", TypeAdmod::None, "admob", {"admob"}, {{}}, {""}},
        {"the empty list", TypeAdmod::Sequence, "", {}, {{}}, {""}},
        {"ads off", TypeAdmod::Sequence, "admob", {"admob"}, {{}}, {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that list positions and callbackMode start afresh.
        bootQuiet();
        // The trace starts over with the new game, so the reading mark must go back too.
        attemptsSeen = 0;
        // customads gets no recorder, so its case is answered by the scene's own network, which
        // hands the request on.
        for (const char* key : {"admob", "facebook", "unity"}) {
            RecordingNetwork& network = add(key);
            network.interstitialReady = network.rewardedReady = c.ready.contains(key);
        }
        startAds(c.mode, c.list);
        // Applied after the start-up, which ran with ads on, so the "ads off" case tests the check
        // made at the request and not missing networks.
        ads->hasData = c.adsOn;
        // The two kinds keep positions of their own: the rewarded requests after the
        // interstitial ones start where the interstitial ones did.
        for (const char* kind : {"interstitial", "rewarded"}) {
            SCOPED_TRACE(kind);
            for (size_t i = 0; i < c.asked.size(); ++i) {
                SCOPED_TRACE("request " + std::to_string(i + 1));
                // Comparing with a std::string compares the text; two const char pointers would
                // compare addresses.
                if (kind == std::string("interstitial"))
                    ads->Show_Interstitial();
                else
                    ads->Show_RewardedAds(1);
                EXPECT_EQ(attempts(), c.asked[i]);
                // A request that found no ad must leave the list empty, since hand-ons are not
                // written into it.
                EXPECT_EQ(take(), c.shown[i].empty() ? Calls{} : Calls{c.shown[i] + " " + kind});
            }
        }
        EXPECT_EQ(ads->callbackMode, c.adsOn ? 1 : 0) << "set by a rewarded request with ads on";
        // The reward callback uses up the mode set by the request and puts it back to 0.
        ads->OnRewardSuccess();
        EXPECT_EQ(ads->callbackMode, 0);
    }
}

// Starting from a counter of 0, the first request is due and the next frequency - 1 are skipped:
// with 3, requests 1, 4 and 7 show an ad. Frequencies 1 and 0 both show one at every request.
TEST_F(AdsManagerTest, InterstitialCountdownShowsOneRequestInEveryFrequencyEvenWhileAdsAreOff) {
    struct Case {
        int frequency;
        int adsOnFrom;  // the first request made with ads on
        std::set<int> shown;
    };
    const Case cases[] = {
        {3, 1, {1, 4, 7}},
        {3, 4, {4, 7}},  // requests 1 to 3 ran the countdown with ads off
        {2, 1, {1, 3, 5, 7}},
        {1, 1, {1, 2, 3, 4, 5, 6, 7}},
        {0, 1, {1, 2, 3, 4, 5, 6, 7}},
    };
    bootQuiet();
    add("admob").interstitialReady = true;
    startAds(TypeAdmod::Sequence, "admob");
    for (const Case& c : cases) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency) + ", ads on from request " +
                     std::to_string(c.adsOnFrom));
        ads->ad_frequency = c.frequency;
        // The cases share one game, so the counter left by the previous case must be cleared for
        // request 1 to be due.
        ads->current_ad_frequency = 0;
        std::set<int> shown;
        for (int request = 1; request <= 7; ++request) {
            ads->hasData = request >= c.adsOnFrom;
            ads->Show_Interstitial();
            // admob always has an ad here, so an empty list means the countdown or the ads switch
            // held the request back.
            if (!take().empty()) shown.insert(request);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// bannerproviderCounter is the index of the entry to try next. Starting the banner provider makes
// it 1, and each hand-on moves it by one: in "admob,facebook,customads" with no fills, two
// hand-ons take it to 3. A step that lands on unity raises it without asking unity for a banner,
// so facebook behind it is never reached. With " admob,admob" no banner provider starts and it
// stays 0.
TEST_F(AdsManagerTest, BannerWalksDownTheListOnceFromItsProvider) {
    struct Case {
        const char* list;
        std::set<std::string> fills;
        Calls asked;
        int counter;
        Calls lines;
    };
    const Case cases[] = {
        // unity has no banner of its own: it hands the banner on once the main screen is up.
        {"unity,admob",
         {"admob"},
         {"unity banner", "admob banner"},
         2,
         {"Banner Next Called Admob"}},
        // The walk ends at unity: nothing fails there to call the next step.
        {"admob,unity,facebook", {}, {"admob banner"}, 2, {}},
        {"admob,facebook,customads",
         {},
         {"admob banner", "facebook banner", "customads banner"},
         3,
         {"Banner Next Called FB", "Banner Next Called Custom"}},
        {"admob,facebook", {"admob"}, {"admob banner"}, 1, {}},
        // The banner provider's entry names no network: nobody shows a banner.
        {" admob,admob", {}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        bootQuiet();
        for (const char* key : {"admob", "facebook", "unity", "customads"})
            add(key).bannerFills = c.fills.contains(key);
        startAds(TypeAdmod::Sequence, c.list);
        runFor(2);
        EXPECT_EQ(take(), Calls{}) << "nothing before the main screen";
        PuzzleManager::manager->isMainScreen = true;
        // Covers one round of the once-a-second main screen check with a small margin; the whole
        // walk happens within it.
        runFor(1.1);
        EXPECT_EQ(take(), c.asked);
        EXPECT_EQ(ads->bannerproviderCounter, c.counter);
        // The shared beginning of the lines is searched for, so an unexpected further step would
        // appear as an extra line.
        EXPECT_EQ(logged("Banner Next Called"), c.lines);
    }
}

TEST_F(AdsManagerTest, EmptyProviderListFromTheServerStartsNothingAndReleasesTheSplash) {
    serveConfig(record({{"adplatform", ""}}));
    bootGame();
    ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
    EXPECT_TRUE(released()) << "in the frame the record was applied";
    EXPECT_EQ(AdsManager::manager->AdsSequence, Calls{""});
    EXPECT_TRUE(events("ad_network_start").empty());
    AdsManager::manager->Show_Interstitial();
    AdsManager::manager->Show_RewardedAds(1);
    EXPECT_EQ(attempts(), Calls{});
    // Requests that ask nobody are still closed in the trace, one end for each of the two calls.
    EXPECT_EQ(events("ad_request_end").size(), 2u);
}

TEST_F(AdsManagerTest, ServerRecordWithAllFourProvidersStartsThemAndTheGamePlaysOn) {
    // Stored before the boot so that the game comes up on level 4.
    prefs.setInt("Current Levels", 4);
    bootGame();
    // The main scene loads only after the splash is released, so reaching it shows that the
    // start-up let the splash go.
    ASSERT_TRUE(pumpUntil([&] { return engine->sceneIndex() == 1; }));
    frame();
    Calls started;
    for (const auto& e : events("ad_network_start")) started.push_back(e["provider"]);
    EXPECT_EQ(started, (Calls{"admob", "facebook", "unity", "customads"}));
    ASSERT_NE(AdNetwork::find("customads"), nullptr) << "the house ads";

    // Moving on also requests an interstitial. The checks that follow make sure that providers
    // were asked and that the game still advances to level 5.
    GameManager::manager->OnclickNextBtn();
    EXPECT_EQ(events("ad_request").back()["kind"], "interstitial");
    EXPECT_FALSE(attempts().empty());
    ASSERT_TRUE(runUntil([&] { return prefs.getInt("Current Levels", 0) == 5; }, 1));
    // The label is read two frames after the level is stored, to give the screen time to follow.
    runFor(2 * kDt);
    EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level 5");
}

}  // namespace
