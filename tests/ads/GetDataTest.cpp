// GetData against the development ad server: the form, the wait for analytics, the record applied
// half a second after the response, the web icon, and every kind of failed or unusable fetch.
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "platform/device/ImageHeader.h"

namespace {

using Json = nlohmann::json;

// Runs the whole configuration fetch inside the booted game and judges it by what it leaves in the
// managers, the log, the trace and the server's list of received requests. A test sets up the
// server's answer before bootGame, since the form goes out as soon as a poll finds the analytics
// flag set. It then pumps frames until an effect shows, because the transfers run in real time.
// bootGame stores a snapshot of the untouched state in preset; the failure tests share
// expectPresetKept, which compares against it, while some success tests first change values by
// hand so that the record has something visible to overwrite.
class GetDataTest : public ConfigFixture {
  protected:
    // The fetch of the game just booted fails: one log line, the splash released, and nothing of
    // the answer applied, now or later.
    void expectPresetKept(const std::string& line) {
        ASSERT_TRUE(pumpUntil([&] { return released(); }));
        // logged matches by prefix, so callers pass only the start of the line; a count of one
        // also rules out a repeated report.
        EXPECT_EQ(logged(line).size(), 1u) << log.lines().back();
        // Longer than the half second between a response and its application, so a record applied
        // late by mistake would show up in the comparison.
        runFor(1);
        EXPECT_EQ(written(), preset);
        EXPECT_EQ(requestsTo("webicon.png"), 0u);
    }
};

TEST_F(GetDataTest, FormCarriesPackageCodeAndUserInOrderOnceAnalyticsHasFinished) {
    auto options = qb::adserver::test::RunningAdServer::defaults();
    options.package = "com.example.formcheck";
    options.ensure = "qorvantes";
    // Has to happen before bootGame, which copies the server's address into the build settings.
    // Package and code are set on both sides because the server answers a wrong code with 403.
    adserver = std::make_unique<qb::adserver::test::RunningAdServer>(options);
    bootGame({0.2, "Available", false}, [](qb::BuildSettings& s) {
        s.appId = "com.example.formcheck";
        s.accessCode = "qorvantes";
    });

    bool sentEarly = false;
    double calledAt = -1;
    ASSERT_TRUE(pumpUntil([&] {
        // Read once per pass: the flag is set from another thread and could change between two
        // reads, which would make the checks below disagree with each other.
        const bool called = FireBaseManager::manager->isCalled;
        if (!called && requestsTo(kConfigPath) > 0) sentEarly = true;
        if (called && calledAt < 0) calledAt = now();
        return called && requestsTo(kConfigPath) > 0;
    }));
    EXPECT_FALSE(sentEarly) << "the form went out before the analytics flag was set";
    // The delay is real time: how many frames it spans depends on the machine, but never one.
    EXPECT_GT(calledAt, 2 * kDt) << "the flag was set before the analytics delay could pass";
    const double sentAt = events("http_request").front()["t"];
    EXPECT_LE(sentAt - calledAt, 0.5 + kDt);  // the next 0.5 s poll

    ASSERT_TRUE(pumpUntil([&] { return released(); }));
    // The configuration first; the house ads' lists, started by it, post the same form.
    const auto received = adserver->server().received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].path, kConfigPath);
    size_t configRequests = 0;
    for (const auto& request : received) {
        if (!request.path.starts_with("/kovd/")) continue;  // the house ads' pictures
        // The comparison adds 0 or 1, so the house ads' lists are checked for the same form
        // without being counted as configuration requests.
        configRequests += request.path == kConfigPath;
        EXPECT_EQ(request.method, "POST");
        // Compared as one string, so the order of the three fields is fixed along with their
        // values.
        EXPECT_EQ(request.body, "package=com.example.formcheck&ensure=qorvantes&user=newuser");
    }
    EXPECT_EQ(configRequests, 1u);
    // The server accepted the form, so the record is the server's; the code shows nowhere.
    EXPECT_EQ(GetData::instance()->mydata.adxbanner, "dev-admob-banner");
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("qorvantes"), std::string::npos);
    // dump() turns the whole event into text, so the access code would be found in whichever field
    // it appeared.
    for (const Json& e : trace.recorded()) EXPECT_EQ(e.dump().find("qorvantes"), std::string::npos);
}

TEST_F(GetDataTest, RecordIsStoredAtOnceAndAppliedHalfASecondAfterTheResponse) {
    bootGame();
    // Set to the mode the record does not ask for, so the later switch to Sequence is visible. The
    // preset snapshot was taken before this, which is why the expected state below has to be
    // adjusted.
    AdsManager::manager->FlowData.Admod = TypeAdmod::Alternate;
    ASSERT_TRUE(pumpUntil([&] { return !events("http_outcome").empty(); }));
    const double answeredAt = events("http_outcome").front()["t"];
    frame();  // the sequence takes the outcome in the frame after its delivery
    const GetData& data = *GetData::instance();
    EXPECT_EQ(data.mydata.adxbanner, "dev-admob-banner");
    EXPECT_EQ(data.mydata.level, "3");
    // The expected state is the preset with two exceptions: mydata, taken from the current state,
    // and the mode this test set itself. Any other value written ahead of time breaks the
    // equality.
    Json before = preset;
    before["mydata"] = written()["mydata"];
    before["FlowData"]["Admod"] = "Alternate";
    EXPECT_EQ(written(), before) << "only mydata changes before the half second";

    double appliedAt = -1;
    ASSERT_TRUE(pumpUntil([&] {
        if (AdsManager::manager->hasData) appliedAt = now();
        return appliedAt >= 0;
    }));
    EXPECT_GE(appliedAt - answeredAt, 0.5 - 1e-9);
    // The sequence takes the outcome one frame after delivery and only then waits, and the waiting
    // loop looks once per frame. An answer at 2.0 s must therefore be applied between 2.5 s and
    // 2.5 s plus three frames.
    EXPECT_LE(appliedAt - answeredAt, 0.5 + 3 * kDt);

    const AdsManager& ads = *AdsManager::manager;
    EXPECT_EQ(ads.FlowData.Admod, TypeAdmod::Sequence);
    EXPECT_EQ(ads.FlowData.AdsSequence, "admob,facebook,unity,customads");
    EXPECT_EQ(ads.ad_frequency, 3);
    const AdmobManager::IDs& ids = AdmobManager::manager->RealIds;
    EXPECT_EQ(ids.IdBanner, "dev-admob-banner");
    EXPECT_EQ(ids.IdInterstitial, "dev-admob-interstitial");
    EXPECT_EQ(ids.IdRewarded, "dev-admob-rewarded");
    EXPECT_EQ(ids.IdAppOpen, "dev-admob-app-open");
    // This id keeps its preset while its four neighbours take the server's values.
    EXPECT_EQ(ids.IdRewardedInterstitial, "preset-admob-rewarded-interstitial");
    EXPECT_EQ(written()["unity"],
              Json({"dev-unity-banner", "dev-unity-interstitial", "dev-unity-rewarded"}));
    EXPECT_EQ(written()["facebook"],
              Json({"dev-facebook-banner", "dev-facebook-interstitial", "dev-facebook-rewarded"}));
    EXPECT_TRUE(PuzzleManager::manager->canExit);
    EXPECT_TRUE(ads.hasData);
    // With admob in the list, its app-open ad over the splash lets the splash go.
    EXPECT_TRUE(pumpUntil([&] { return released(); }));

    // The icon download starts before the networks do, and they start from the fetched list.
    const std::string start = "Admob banner + True";
    // Positions in the trace stand for order in time. This works because makeOnline routes log
    // lines into the same trace as the requests.
    int iconAt = -1, startAt = -1;
    for (int i = 0; i < static_cast<int>(trace.recorded().size()); ++i) {
        const Json& e = trace.recorded()[i];
        if (e["event"] == "http_request" && e["url"].get<std::string>().ends_with("webicon.png"))
            iconAt = i;
        if (e["event"] == "log" && e.dump().find(start) != std::string::npos) startAt = i;
    }
    ASSERT_GE(iconAt, 0);
    // startAt needs no check of its own: if the log line were missing it would still be -1, which
    // cannot exceed an index of 0 or more.
    EXPECT_GT(startAt, iconAt);

    ASSERT_TRUE(pumpUntil([&] { return !data.WebIcon.empty(); }));
    // The expected size is read from the picture's own file, so replacing the picture does not
    // break the test.
    const auto size = qb::ImageHeader::read(std::string(QB_SOURCE_DIR) +
                                            "/tools/adserver/data/images/webicon.png");
    EXPECT_EQ(data.WebIcon.pixels, size);
    EXPECT_EQ(data.WebIcon.pixelsPerUnit, 100);
    EXPECT_TRUE(data.WebIcon.path.empty());
}

TEST_F(GetDataTest, AdsOffStillCopiesTheRestDownloadsTheIconAndReleasesTheSplashAtOnce) {
    serveConfig(record({{"adsstatus", "off"}}));
    bootGame();
    bool releasedWithApply = false;
    ASSERT_TRUE(pumpUntil([&] {
        // hasData cannot signal the application here, since it stays false with ads off; a changed
        // banner id does instead.
        const bool applied = AdmobManager::manager->RealIds.IdBanner == "dev-admob-banner";
        // Sampled in the very frame that first shows the new id. Asking after the loop would also
        // accept a release that came later.
        if (applied) releasedWithApply = released();
        return applied;
    }));
    EXPECT_TRUE(releasedWithApply) << "released in the frame the record was applied";
    EXPECT_FALSE(AdsManager::manager->hasData);
    EXPECT_TRUE(PuzzleManager::manager->canExit);
    EXPECT_EQ(AdsManager::manager->ad_frequency, 3);
    EXPECT_TRUE(events("ad_network_start").empty()) << "no network is started";
    ASSERT_TRUE(pumpUntil([&] { return !GetData::instance()->WebIcon.empty(); }));
}

TEST_F(GetDataTest, RecordValuesReachTheirOwnersAndModeWordsAreComparedExactly) {
    struct Case {
        const char* howtoshowads;
        TypeAdmod preset, mode;
        const char* adscounter;
        int frequency;
        const char* exitscreen;
        bool canExit;
    };
    // The first two rows switch the mode. The other three differ from the known words by a capital
    // or a leading space, match neither, and leave the mode they started with. The exit flag
    // behaves differently: anything but an exact "on" writes false, so "On", "on " and the empty
    // text all turn it off. The counter may be zero or negative.
    const Case cases[] = {
        {"sequence", TypeAdmod::Alternate, TypeAdmod::Sequence, "3", 3, "on", true},
        {"alternate", TypeAdmod::Sequence, TypeAdmod::Alternate, "0", 0, "off", false},
        {"Sequence", TypeAdmod::Alternate, TypeAdmod::Alternate, "3", 3, "On", false},
        {"Alternate", TypeAdmod::None, TypeAdmod::None, "12", 12, "", false},
        {" sequence", TypeAdmod::Alternate, TypeAdmod::Alternate, "-1", -1, "on ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.howtoshowads);
        serveConfig(record({{"howtoshowads", c.howtoshowads},
                            {"adscounter", c.adscounter},
                            {"exitscreen", c.exitscreen},
                            {"adplatform", "admob, facebook"}}));
        bootGame();
        AdsManager::manager->FlowData.Admod = c.preset;
        // Starts as the opposite of the expected value, so a record that left the flag untouched
        // would fail in either direction. No frame runs between the boot and these writes, so the
        // record cannot have been applied yet.
        PuzzleManager::manager->canExit = !c.canExit;
        ASSERT_TRUE(pumpUntil([&] { return released(); }));
        const AdsManager& ads = *AdsManager::manager;
        EXPECT_EQ(ads.FlowData.Admod, c.mode);
        EXPECT_EQ(ads.ad_frequency, c.frequency);
        EXPECT_EQ(ads.FlowData.AdsSequence, "admob, facebook");  // as received, space and all
        EXPECT_EQ(PuzzleManager::manager->canExit, c.canExit);
    }
}

// Each setup makes the fetch fail; the run goes on with the preset and the error logged.
TEST_F(GetDataTest, FailedFetchesReleaseTheSplashAndKeepThePreset) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* logged;  // the start of the error text
    };
    const std::string refused = closedPort();
    // Rows with an empty setup fail through the build settings instead, which the tweak below
    // picks by the row's name.
    const Case cases[] = {
        {"no server", [] {}, "Failed to connect"},
        {"HTTP 500 with a record",
         [&] {
             // The body is a complete, usable record, so only the status can be the reason for
             // refusing it.
             misbehave({{"path", kConfigPath}, {"status", 500}, {"body", record()}});
         },
         "HTTP/1.1 500 Internal Server Error"},
        {"wrong access code", [] {}, "HTTP/1.1 403 Forbidden"},
        {"never answers",
         [&] {
             // The server would hold the answer for an hour; the short client timeout set below
             // ends the request.
             misbehave({{"path", kConfigPath}, {"delay", 3600}});
         },
         "Operation timed out"},
        {"cut connection",
         [&] {
             misbehave({{"path", kConfigPath}, {"cut", true}});
         },
         "transfer closed"},
        {"oversized body", [&] { serveConfig(std::string(2 << 20, ' ') + record()); },
         "response larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ad server outlives the games of this loop, so the rules of the previous row have to
        // be cleared before the next is set up.
        misbehave({{"reset", true}});
        c.setup();
        // The tweak runs after makeOnline has filled in the settings and before the game is made,
        // so what it sets wins over the server's real address.
        bootGame(immediate(), [&](qb::BuildSettings& s) {
            // Converted to std::string because comparing two char pointers would compare
            // addresses, not text.
            if (std::string(c.name) == "no server") s.configServer = refused;
            if (std::string(c.name) == "wrong access code") s.accessCode = "wrongcode";
            // Only the silent server needs a short timeout; the others must end with their own
            // error however slowly a busy machine serves them.
            if (std::string(c.name) == "never answers") s.totalTimeout = 0.5;
        });
        expectPresetKept(c.logged);
    }
}

TEST_F(GetDataTest, BrokenJsonBodiesCountAsFailedFetches) {
    const std::filesystem::path corpus = std::string(QB_SOURCE_DIR) + "/tests/ads/data/malformed";
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        // Binary mode keeps the bytes as they are stored, since a broken document may depend on a
        // single odd byte.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions switched off, parse returns a discarded value for invalid text. A
        // document that does parse would test something else, so it is rejected here.
        ASSERT_TRUE(Json::parse(text.str(), nullptr, false).is_discarded()) << "not broken";
        serveConfig(text.str());
        bootGame();
        expectPresetKept("The configuration record cannot be used (the body is not valid JSON)");
        ++documents;
    }
    // Guards against a directory that has lost its documents, where the loop would pass without
    // testing much.
    EXPECT_GE(documents, 20);
}

TEST_F(GetDataTest, ARecordWithAnythingButWhitespaceAfterItCountsAsAFailedFetch) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes from the NUL on; a plain literal would end there and add
    // nothing to the record. A reader that takes NUL for the end of its input would accept the
    // first two tails.
    for (const std::string& tail : {"\0junk"s, "\0"s, " {}"s, "\n<html>"s}) {
        SCOPED_TRACE(testing::PrintToString(tail));
        serveConfig(record() + tail);
        bootGame();
        expectPresetKept("The configuration record cannot be used (the body is not valid JSON)");
    }
}

TEST_F(GetDataTest, BodiesOfTheWrongShapeCountAsFailedFetches) {
    // Valid JSON nested 100000 levels deep, which could exhaust the stack of code that handles
    // each level by recursion. It has to be refused with the same message as a short array.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each body parses but cannot be used. A missing key leaves its text empty, which is fine for
    // most fields but is no number, so {} and the row without adscounter fail on the counter. A
    // known key must hold text, so an unquoted 3 is refused too. In the row with level and weburl,
    // null removes level from the record, and only the object in weburl is reported. The last rows
    // show how strict the counter is: no space, fraction, plus sign or value too large for an int.
    const std::pair<std::string, std::string> cases[] = {
        {"[" + record() + "]", "expected a JSON object, got array"},
        {"\"on\"", "expected a JSON object, got string"},
        {"3", "expected a JSON object, got number"},
        {"null", "expected a JSON object, got null"},
        {deep, "expected a JSON object, got array"},
        {"{}", "adscounter is not a whole decimal number"},
        {R"({"error": "unknown app"})", "adscounter is not a whole decimal number"},
        {record({{"adscounter", 3}}), "the value of adscounter is number, not text"},
        {record({{"adsstatus", true}}), "the value of adsstatus is boolean, not text"},
        {record({{"level", nullptr}, {"weburl", Json::object()}}), "the value of weburl is object"},
        {record({{"adplatform", Json::array({"admob", "facebook"})}}),
         "the value of adplatform is array"},
        {record({{"webicon", nullptr},
                 {"privacypolicyurl", nullptr},
                 {"exitscreen", nullptr},
                 {"appname", nullptr},
                 {"adxbanner", nullptr},
                 {"adscounter", nullptr}}),
         "adscounter is not a whole decimal number"},
        {record({{"adscounter", "three"}}), "adscounter is not"},
        {record({{"adscounter", " 3"}}), "adscounter is not"},
        {record({{"adscounter", "3.0"}}), "adscounter is not"},
        {record({{"adscounter", "+3"}}), "adscounter is not"},
        {record({{"adscounter", "99999999999"}}), "adscounter is not"},
    };
    for (const auto& [body, why] : cases) {
        // Shortened because one of the bodies is 200000 characters long.
        SCOPED_TRACE(body.substr(0, 80));
        serveConfig(body);
        bootGame();
        expectPresetKept("The configuration record cannot be used (" + why);
    }
}

TEST_F(GetDataTest, UnknownKeysAreIgnoredAndMissingOnesLeaveTheirFieldsEmpty) {
    // Null removes weburl from the record, while newfield is really sent, as a number. That type
    // would be refused under a known key but does no harm under an unknown one.
    serveConfig(record({{"weburl", nullptr}, {"newfield", 7}, {"webadsstatus", "off"}}));
    bootGame();
    ASSERT_TRUE(pumpUntil([&] { return AdsManager::manager->hasData; }));
    EXPECT_EQ(GetData::instance()->mydata.weburl, "");
    EXPECT_EQ(GetData::instance()->mydata.adxinter, "dev-admob-interstitial");
}

TEST_F(GetDataTest, FailedIconDownloadsAreLoggedAfterWebUrl) {
    const std::string refused = closedPort();
    // Four ways to fail: an error status, a successful answer that is text rather than a picture,
    // a refused connection and an empty address. The empty one is not skipped; it goes through the
    // download and reports an error like the rest.
    const std::pair<std::string, std::string> cases[] = {
        {adserver->server().baseUrl() + "/images/missing.png", "HTTP/1.1 404 Not Found"},
        {adserver->server().baseUrl() + "/pivlo/game.php", "the image cannot be decoded"},
        {refused + "/images/webicon.png", "Failed to connect"},
        {"", "URL using bad/illegal format or missing URL"},
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        serveConfig(record({{"webicon", url}}));
        bootGame();
        // Waits for the bare prefix, so a wrong error text fails the next check with the real line
        // shown instead of running into the timeout.
        ASSERT_TRUE(pumpUntil([&] { return !logged("Web URL > ").empty(); }));
        EXPECT_EQ(logged("Web URL > " + error).size(), 1u) << logged("Web URL > ").front();
        EXPECT_TRUE(GetData::instance()->WebIcon.empty());
        // Losing the icon does not undo the record: the configuration counts as loaded and the
        // networks still run.
        EXPECT_TRUE(AdsManager::manager->hasData);
        EXPECT_TRUE(pumpUntil([&] { return released(); })) << "by the app-open ad";
    }
}

TEST_F(GetDataTest, WithoutTheAnalyticsFlagNothingIsSentAndTheSplashWaits) {
    bootGame({0, "Available", true});
    runFor(6);  // past the splash's minimum time
    EXPECT_EQ(requestsTo(kConfigPath), 0u);
    // Asked of the server as well, so the result does not rest on the client's trace alone.
    EXPECT_TRUE(adserver->server().received().empty());
    EXPECT_FALSE(released());
    EXPECT_EQ(engine->sceneIndex(), 0);

    // The poll goes on: once the flag is set the form goes out within half a second.
    FireBaseManager::manager->isCalled = true;
    // Taken in the same frame as the write above, so the half second is measured from the moment
    // the flag was set; the 1e-9 below only absorbs rounding.
    const double setAt = now();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(kConfigPath) > 0; }));
    EXPECT_LE(events("http_request").front()["t"].get<double>() - setAt, 0.5 + 1e-9);
    // The splash was held back only by the missing flag: once the fetch has run, the game reaches
    // the main scene unaided.
    ASSERT_TRUE(pumpUntil([&] { return engine->sceneIndex() == 1; }));
}

}  // namespace
