// House ads against the development ad server: the three lists and their pictures, every way a
// fetch fails turned into a fall-through, the banner's refresh, and the interstitial and rewarded
// forms over a stopped game.
#include <gtest/gtest.h>

#include <set>

#include "ConfigFixture.h"
#include "ads/admob/Admob_AppOpen.h"
#include "ads/customads/NativeCustomAdsManager.h"
#include "ads/customads/NativeCustomBanner.h"
#include "ads/customads/NativeCustomInterstitial.h"
#include "ads/customads/NativeCustomNative.h"
#include "shell/GameManager.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kLists[] = {"/kovd/AppManage/Appmanageapi/api_banner.php",
                                  "/kovd/AppManage/Appmanageapi/api_inter.php",
                                  "/kovd/AppManage/Appmanageapi/api_native.php"};

class HouseAdsTest : public ConfigFixture {
  protected:
    static NativeCustomAdsManager& house() { return *NativeCustomAdsManager::manager; }
    static NativeCustomBanner& banner() { return *house().nativeBanner; }
    static NativeCustomInterstitial& inter() { return *house().nativeInterstitial; }
    static std::vector<NativeCustomList*> lists() {
        return {house().nativeBanner, house().nativeInterstitial, house().native};
    }

    // The development server's list (banner, inter or native), its links at the server.
    std::string list(const std::string& name) const {
        std::ifstream in(std::string(QB_SOURCE_DIR) + "/tools/adserver/data/kovd/api_" + name +
                         ".json");
        std::stringstream text;
        text << in.rdbuf();
        return atServer(text.str());
    }
    std::string atServer(std::string body) const {
        const std::string placeholder = "{server}", base = adserver->server().baseUrl();
        for (size_t at = body.find(placeholder); at != std::string::npos;
             at = body.find(placeholder, at + base.size()))
            body.replace(at, placeholder.size(), base);
        return body;
    }
    // Boots with the providers given; the house lists load once the record is applied.
    void bootWith(const std::string& providers,
                  const std::function<void(qb::BuildSettings&)>& tweak = {}) {
        serveConfig(record({{"adplatform", providers}}));
        bootGame(immediate(), tweak);
        ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
    }
    // Every picture of the loaded lists has come in, or failed.
    bool picturesDone() const {
        size_t expected = 0;
        for (NativeCustomList* l : lists())
            if (l->root) expected += 2 * l->root->size();
        size_t outcomes = 0;
        for (const auto& e : events("http_outcome"))
            if (e["url"].get<std::string>().find("/kovd/") == std::string::npos &&
                e["url"].get<std::string>().find("/images/webicon") == std::string::npos)
                ++outcomes;
        return outcomes == expected && lists()[0]->hasData;
    }
    void toMainScreen() {
        ASSERT_TRUE(pumpUntil([&] { return engine->sceneIndex() == 1; }));
        frame();
    }
    // Frames of kDt real time each, which go on while the game's time stands still.
    void runRealFor(double seconds) {
        for (int i = static_cast<int>(std::lround(seconds / kDt)); i > 0; --i) frame();
    }
    qb::Image& image(const std::string& path) { return *find(path)->getComponent<qb::Image>(); }
    bool shown(const std::string& path) { return find(path)->activeInHierarchy(); }
    // What the stand-in SDK did to the admob banner since the game started.
    Strings admobBanner() const {
        Strings out;
        for (const auto& e : events("ad_sdk"))
            if (e["network"] == "admob" && e["kind"] == "banner") out.push_back(e["step"]);
        return out;
    }
};

TEST_F(HouseAdsTest, ListsArriveByFormAndTheirPicturesComeOneAtATimeInListOrder) {
    // Each list's picture addresses made its own (the server ignores the query), so each list's
    // downloads can be told apart.
    for (const char* name : {"banner", "inter", "native"}) {
        Json body = Json::parse(list(name));
        for (Json& item : body[name])
            for (const char* key : {"logo", "banner"})
                item[key] = item[key].get<std::string>() + "?list=" + name;
        misbehave({{"path", std::string("/kovd/AppManage/Appmanageapi/api_") + name + ".php"},
                   {"body", body.dump()}});
    }
    bootWith("customads");
    ASSERT_TRUE(pumpUntil([&] { return picturesDone(); }));
    for (const char* path : kLists) EXPECT_EQ(requestsTo(path), 1u) << path;
    for (const auto& e : events("http_request"))
        if (e["url"].get<std::string>().ends_with("api_inter.php")) {
            EXPECT_EQ(e["fields"], Json::parse(R"(["package", "ensure", "user"])"));
        }

    // One download at a time: each request's outcome comes before the next request.
    for (NativeCustomList* l : lists()) {
        SCOPED_TRACE(l->gameObject().path());
        ASSERT_TRUE(l->hasData);
        ASSERT_EQ(l->root->size(), 3u);
        Strings expected, seen;
        std::set<std::string> ours;
        for (const NativeCustomItem& item : *l->root) {
            expected.insert(expected.end(), {"? " + item.logo, "! " + item.logo, "? " + item.banner,
                                             "! " + item.banner});
            ours.insert({item.logo, item.banner});
            EXPECT_TRUE(item.sp_logo.texture.valid()) << item.logo;
            EXPECT_TRUE(item.sp_banner.texture.valid()) << item.banner;
        }
        for (const auto& e : trace.recorded()) {
            const bool request = e["event"] == "http_request";
            if ((request || e["event"] == "http_outcome") && ours.count(e["url"]))
                seen.push_back((request ? "? " : "! ") + e["url"].get<std::string>());
        }
        EXPECT_EQ(seen, expected);
    }
}

// Each setup makes all three list fetches fail; nothing reaches the player, every show request
// falls through to the next provider.
TEST_F(HouseAdsTest, FailedListsLeaveEveryHouseAdToTheNextNetwork) {
    struct Case {
        const char* name;
        Json rule;         // applied to each list's path; null: none
        const char* body;  // served for each list instead; null: the server's own
        Strings logged;    // the start of each list's log line, in load order
    };
    const std::string refused = closedPort();
    auto unusable = [](const std::string& why) {
        Strings out;
        for (const char* name : {"banner", "inter", "native"})
            out.push_back(std::string("The house ") + name + " list cannot be used (" + why + ")");
        return out;
    };
    const Case cases[] = {
        {"no server", nullptr, nullptr, Strings(3, "Failed to connect")},
        {"HTTP 500", {{"status", 500}}, nullptr, Strings(3, "HTTP/1.1 500 Internal Server Error")},
        {"never answers", {{"delay", 3600}}, nullptr, Strings(3, "Operation timed out")},
        {"cut connection", {{"cut", true}}, nullptr, Strings(3, "transfer closed")},
        {"malformed", nullptr, "{\"banner\": [{\"id\": \"1\",",
         unusable("the body is not valid JSON")},
        {"wrong shape",
         nullptr,
         R"({"banner": {"id": "1"}, "inter": [{"name": 7}], "native": ["one"]})",
         {"The house banner list cannot be used (banner is not a list)",
          "The house inter list cannot be used (the value of name is number, not text)",
          "The house native list cannot be used (expected a JSON object, got string)"}},
        {"not an object", nullptr, "[]", unusable("expected a JSON object")},
        {"empty lists", nullptr, R"({"banner": [], "inter": [], "native": []})", {}},
        {"oversized", nullptr, "", Strings(3, "response larger than 1048576 bytes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        misbehave({{"reset", true}});
        // The configuration comes first, from the server; the lists then fail as the case says.
        bootGame({0, "Available", true}, [&](qb::BuildSettings& s) {
            if (name == "never answers") s.totalTimeout = 0.5;
        });
        for (const char* path : kLists) {
            if (!c.rule.is_null()) {
                Json rule = c.rule;
                rule["path"] = path;
                misbehave(rule);
            }
            if (c.body) misbehave({{"path", path}, {"body", c.body}});
            if (name == "oversized")
                misbehave({{"path", path}, {"body", std::string(2 << 20, ' ') + list("banner")}});
        }
        if (name == "no server") engine->service<qb::BuildSettings>()->configServer = refused;
        AdsManager& ads = *AdsManager::manager;
        ads.hasData = true;
        ads.FlowData.Admod = TypeAdmod::Sequence;
        ads.FlowData.AdsSequence = "customads,admob";
        ads.initProvider_and_SDKs();  // customads shows the banner first

        ASSERT_TRUE(pumpUntil(
            [&] { return engine->sceneIndex() == 1 && !events("ad_banner_next").empty(); }));
        // One line a list, each starting as the case says.
        Strings lines;
        for (const std::string& line : logged(""))
            for (const std::string& start : c.logged)
                if (line.starts_with(start)) {
                    lines.push_back(line);
                    break;
                }
        EXPECT_EQ(lines.size(), c.logged.size()) << testing::PrintToString(lines);
        for (NativeCustomList* l : lists()) EXPECT_FALSE(l->hasData) << l->gameObject().path();
        EXPECT_EQ(logged("Banner Next Called Admob").size(), 1u) << "the banner passed on";
        EXPECT_FALSE(shown("Game/HouseAds/Banner"));

        const size_t before = events("ad_attempt").size();
        ads.Show_RewardedAds(1);
        house().showNative();
        const auto tried = events("ad_attempt");
        ASSERT_EQ(tried.size(), before + 4);
        EXPECT_EQ(tried[before + 1]["provider"], "admob") << "rewarded, after customads";
        EXPECT_EQ(tried[before + 3]["provider"], "admob") << "native, as an interstitial";
        EXPECT_FALSE(shown("Game/HouseAds/Interstitial"));
        EXPECT_FALSE(shown("Game/HouseAds/Native"));
        EXPECT_EQ(engine->clock().timeScale(), 1);
    }
}

// Every way a picture download fails leaves that picture's default; the item still shows.
TEST_F(HouseAdsTest, FailedPicturesKeepTheDefaultsAndTheItemStillShows) {
    struct Case {
        const char* name;
        std::string logo;  // the first item's logo address
        Json rule;         // on that address's path; null: none
        const char* logged;
    };
    const std::string base = adserver->server().baseUrl(), refused = closedPort();
    // The first item's own logo; the other lists' first items fail with it.
    const std::string kRuled = "/images/logo-starsorter.png";
    const Case cases[] = {
        {"no server", refused + "/images/logo-moonmaze.png", nullptr, "Failed to connect"},
        {"not found", base + "/images/missing.png", nullptr, "HTTP/1.1 404 Not Found"},
        {"HTTP 500", base + kRuled, {{"status", 500}}, "HTTP/1.1 500"},
        {"never answers", base + kRuled, {{"delay", 3600}}, "Operation timed out"},
        {"cut connection", base + kRuled, {{"cut", true}}, "transfer closed"},
        {"not a picture", base + "/pivlo/game.php", nullptr, "the image cannot be decoded"},
        {"oversized", base + "/images/promo-moonmaze.png", nullptr, "response larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        misbehave({{"reset", true}});
        Json served = Json::parse(list("inter"));
        served["inter"][0]["logo"] = c.logo;
        misbehave({{"path", kLists[1]}, {"body", served.dump()}});
        if (!c.rule.is_null()) {
            Json rule = c.rule;
            rule["path"] = kRuled;
            misbehave(rule);
        }
        bootWith("customads", [&](qb::BuildSettings& s) {
            if (name == "never answers") s.totalTimeout = 0.5;
            if (name == "oversized")
                s.maxImageBytes = 6000;  // logos and banners fit, promotions not
        });
        ASSERT_TRUE(pumpUntil([&] { return picturesDone(); }));
        const auto& items = *inter().root;
        EXPECT_EQ(items[0].sp_logo, inter().spDefault_logo);
        if (name == "oversized") {
            EXPECT_EQ(items[0].sp_banner, inter().spDefault_banner) << "its promotion is too big";
        } else {
            EXPECT_TRUE(items[0].sp_banner.texture.valid());
        }
        EXPECT_TRUE(items[1].sp_logo.texture.valid());
        const Strings failures = logged("House ad picture > ");
        EXPECT_FALSE(failures.empty());
        for (const std::string& line : failures)
            EXPECT_TRUE(line.starts_with(std::string("House ad picture > ") + c.logged)) << line;

        // The item with the failed logo shows with the default logo.
        toMainScreen();
        bool sawIt = false;
        for (int i = 0; i < 20 && !sawIt; ++i) {
            house().showInterstitial();
            sawIt =
                find("Game/HouseAds/Interstitial/Card/Header")->getComponent<qb::Text>()->text() ==
                items[0].name;
            if (sawIt) {
                EXPECT_EQ(image("Game/HouseAds/Interstitial/Card/Icon").sprite,
                          inter().spDefault_logo);
            }
            inter().OnclickClose();
        }
        EXPECT_TRUE(sawIt);
    }
}

TEST_F(HouseAdsTest, SeededPicksRepeatAndReachEveryItem) {
    bootGame({0, "Available", true});
    auto draws = [] {
        Strings out;
        for (int i = 0; i < 40; ++i) out.push_back(std::to_string(house().randomIndex(3)));
        return out;
    };
    house().seedRandom(11);
    const Strings first = draws();
    house().seedRandom(11);
    EXPECT_EQ(draws(), first);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              (std::set<std::string>{"0", "1", "2"}));
}

TEST_F(HouseAdsTest, BannerTakesTheBottomChangesItemWhileUpAndItsRefreshEndsOnceHidden) {
    bootWith("customads,admob");
    toMainScreen();
    ASSERT_TRUE(pumpUntil([&] { return shown("Game/HouseAds/Banner"); }));
    EXPECT_EQ(logged("banner loadedd-------").size(), 1u);
    const auto& items = *banner().root;
    auto showing = [&] {
        for (const NativeCustomItem& item : items)
            if (banner().navigateTo == item.redirect)
                return image("Game/HouseAds/Banner/Bg").sprite == item.sp_banner;
        return false;
    };
    EXPECT_TRUE(showing()) << banner().navigateTo;
    EXPECT_TRUE(admobBanner().empty()) << "admob never put its banner up";

    // The item changes every bannerRefreshTime seconds of game time while the banner is up.
    const size_t before = events("house_banner").size();
    runFor(banner().bannerRefreshTime + 2 * kDt);
    EXPECT_EQ(events("house_banner").size(), before + 1);
    EXPECT_TRUE(showing());

    // 1 s later the facebook banner comes up and takes the house banner down; the pending
    // refresh finds it hidden and ends.
    runFor(1);
    FBAdsManager::manager->bannerShown();  // what the facebook banner does when it loads
    EXPECT_FALSE(shown("Game/HouseAds/Banner"));
    runFor(3 * banner().bannerRefreshTime);
    EXPECT_EQ(events("house_banner").size(), before + 1);
    EXPECT_FALSE(shown("Game/HouseAds/Banner"));

    // Shown again, it refreshes again, once per period however often it is asked for.
    house().showBanner();
    house().showBanner();
    runFor(banner().bannerRefreshTime + 2 * kDt);
    EXPECT_EQ(events("house_banner").size(), before + 4);
}

TEST_F(HouseAdsTest, InterstitialStopsTheGameClosesAtOnceAndGivesEverythingBack) {
    bootWith("admob,customads");
    toMainScreen();
    ASSERT_TRUE(pumpUntil([&] {
        return inter().hasData && !admobBanner().empty() && admobBanner().back() == "banner_shown";
    }));
    Admob_AppOpen& appopen = *AdmobManager::manager->appopen;

    house().showInterstitial();
    EXPECT_EQ(engine->clock().timeScale(), 0);
    EXPECT_TRUE(shown("Game/HouseAds/Interstitial"));
    EXPECT_FALSE(appopen.canshowAppOpen);
    EXPECT_FALSE(GameManager::manager->canexit);
    EXPECT_EQ(admobBanner().back(), "banner_hidden");
    EXPECT_TRUE(inter().btnclose->interactable);
    EXPECT_EQ(inter().closefill->fillAmount, 0);
    const std::string header = inter().txtheader->text();
    bool known = false;
    for (const NativeCustomItem& item : *inter().root)
        known = known || (item.name == header && inter().txtInfo->text() == item.description &&
                          inter().navigateTo == item.redirect);
    EXPECT_TRUE(known) << header;

    // The fade runs in real time while the game's time stands still.
    const double gameTime = engine->clock().time();
    runRealFor(NativeCustomInterstitial::kFadeOut + 3 * kDt);
    EXPECT_EQ(engine->clock().time(), gameTime);
    EXPECT_EQ(inter().fade->tint.a, 0);
    EXPECT_TRUE(shown("Game/HouseAds/Interstitial/Fade"));

    back();  // the back key opens no exit popup over the ad
    EXPECT_FALSE(shown("Canvas/PanelExit"));

    click("Game/HouseAds/Interstitial/Close/BtnClose");
    EXPECT_FALSE(shown("Game/HouseAds/Interstitial"));
    EXPECT_EQ(engine->clock().timeScale(), 1);
    EXPECT_TRUE(appopen.canshowAppOpen);
    EXPECT_TRUE(GameManager::manager->canexit);
    EXPECT_EQ(admobBanner().back(), "banner_shown");
    EXPECT_TRUE(events("ad_reward").empty());
    EXPECT_FALSE(inter().btnclose->interactable);
}

TEST_F(HouseAdsTest, RewardedClosesOnlyAfterItsFadeAndCountdownAndEndsTheRequest) {
    bootWith("customads");
    toMainScreen();
    ASSERT_TRUE(pumpUntil([&] { return inter().hasData; }));
    house().showInterstitial();  // an earlier close leaves the button off
    inter().OnclickClose();

    AdsManager::manager->Show_RewardedAds(1);
    EXPECT_EQ(AdsManager::manager->callbackMode, 1);
    EXPECT_TRUE(inter().isRewarded);
    EXPECT_EQ(engine->clock().timeScale(), 0);
    EXPECT_EQ(inter().closefill->fillAmount, 1);

    // The 1 s fade leaves the ring full; then it empties over 5 s, linearly.
    runRealFor(1 + 3 * kDt);
    EXPECT_GT(inter().closefill->fillAmount, 0.98);
    runRealFor(2.5);
    EXPECT_NEAR(inter().closefill->fillAmount, 0.5, 0.02);
    click("Game/HouseAds/Interstitial/Close/BtnClose");
    EXPECT_TRUE(shown("Game/HouseAds/Interstitial")) << "the close button is still off";
    runRealFor(2.3);  // 5.9 s after the show
    EXPECT_FALSE(inter().btnclose->interactable);
    runRealFor(0.1 + 3 * kDt);
    EXPECT_TRUE(inter().btnclose->interactable);
    EXPECT_EQ(inter().closefill->fillAmount, 0);

    click("Game/HouseAds/Interstitial/Close/BtnClose");
    EXPECT_FALSE(shown("Game/HouseAds/Interstitial"));
    EXPECT_EQ(AdsManager::manager->callbackMode, 0);
    EXPECT_EQ(events("ad_reward").size(), 1u);
    EXPECT_EQ(engine->clock().timeScale(), 1);
}

TEST_F(HouseAdsTest, TapsOpenTheShownItemsLinkAndTheNativePanelClosesItself) {
    bootWith("customads");
    ASSERT_TRUE(pumpUntil([&] { return picturesDone(); }));
    auto urls = [&] {
        Strings out;
        for (const auto& e : events("url_open")) out.push_back(e["url"]);
        return out;
    };
    house().native->OnclickBtnAction();  // before any show: the default web page
    EXPECT_EQ(urls(), Strings{"https://qimbrel.example.com"});

    house().showNative();
    EXPECT_TRUE(shown("Game/HouseAds/Native"));
    click("Game/HouseAds/Native");
    EXPECT_EQ(urls().back(), house().native->navigateTo);
    EXPECT_TRUE(house().native->navigateTo.starts_with("https://example.com/?game="));
    click("Game/HouseAds/Native/BtnClose");
    EXPECT_FALSE(shown("Game/HouseAds/Native"));

    house().native->navigateTo.clear();
    const size_t opened = urls().size();
    house().native->OnclickBtnAction();
    EXPECT_EQ(urls().size(), opened) << "an empty link opens nothing";
}

}  // namespace
