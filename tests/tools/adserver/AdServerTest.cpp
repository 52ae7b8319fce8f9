// The development ad server: records and lists for the right form, refusals, misbehaviour, HTTPS.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "RunningAdServer.h"
#include "platform/base/Log.h"
#include "platform/http/CurlHttpClient.h"
#include "tools/adserver/server/AdServer.h"

namespace qb::adserver {
namespace {

using test::RunningAdServer;
using Json = nlohmann::json;

// Drives a real AdServer over the loopback address and checks what its clients see. In most tests
// a RunningAdServer starts the server on a free port and stops it when it goes out of scope, so
// each test has its own server and its own rules. Requests go through the fixture's httplib
// client, except in the HTTPS test, which uses the game's CurlHttpClient. Misbehaviour rules reach
// the server either as posts to its control path while it runs or from a file read when it is
// constructed.
const std::string kRecord = "/kovd/AppManage/Appmanageapi/api.php";
// The paths must equal the server's routes letter for letter. The same strings also name the path
// in a misbehaviour rule, which the server looks up by the request's path.
const std::string kBanners = "/kovd/AppManage/Appmanageapi/api_banner.php";
const std::string kInters = "/kovd/AppManage/Appmanageapi/api_inter.php";
const std::string kNatives = "/kovd/AppManage/Appmanageapi/api_native.php";
const std::string kSecondInters = "/yarvel/Appmanageapi/api_inter.php";
const std::string kSecondGame = "/pivlo/game.php";

// Fetches an address the server handed out and checks it is one of its own PNG images.
void expectOwnPng(const RunningAdServer& running, const std::string& address) {
    // The base keeps its trailing slash, so an address on a port that merely begins with the same
    // digits does not pass as this server's.
    const std::string base = running.url("/");
    // rfind() from position 0 can match only at the start, so this is a prefix test. When it
    // fails, only this helper returns and the calling test goes on.
    ASSERT_EQ(address.rfind(base, 0), 0u) << address;
    auto res = running.client().Get(address.substr(base.size() - 1).c_str());
    ASSERT_TRUE(res) << address;
    EXPECT_EQ(res->status, 200) << address;
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    // The eight bytes are the PNG signature, so an error text sent under an image type would fail
    // here.
    EXPECT_EQ(res->body.substr(0, 8), "\x89PNG\r\n\x1a\n") << address;
}

// The process id keeps test processes that run side by side out of each other's folders. What an
// earlier run left under the same name is removed first. The caller deletes the folder at its end,
// so a test that stops early leaves it behind.
std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("qimbrel-adserver-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(AdServerTest, TheRightFormGetsTheConfigurationRecord) {
    const RunningAdServer running;
    auto res = running.postForm(kRecord);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    const Json record = Json::parse(res->body);

    const char* fields[] = {"appname",
                            "package",
                            "adsstatus",
                            "adscounter",
                            "adxbanner",
                            "adxnative",
                            "adxinter",
                            "adxopen",
                            "adxreward",
                            "fbbanner",
                            "fbnative",
                            "fbinter",
                            "fbreward",
                            "applovinbanner",
                            "applovinnative",
                            "applovininter",
                            "applovinreward",
                            "unitybanner",
                            "unitynative",
                            "unityinter",
                            "unityreward",
                            "exitscreen",
                            "bottomnativeorbanner",
                            "howtoshowads",
                            "adplatform",
                            "webadsstatus",
                            "weburl",
                            "webicon",
                            "privacypolicyurl",
                            "level"};
    // The equal count together with the loop below pins the exact set of fields: each name is
    // present and there is no room for another.
    EXPECT_EQ(record.size(), std::size(fields));
    for (const char* field : fields) {
        // This has to stop the test, because reading a missing key of a const Json with [] is
        // undefined.
        ASSERT_TRUE(record.contains(field)) << field;
        EXPECT_TRUE(record[field].is_string()) << field;
    }
    EXPECT_EQ(record["adsstatus"], "on");
    EXPECT_EQ(record["adplatform"], "admob,facebook,unity,customads");
    EXPECT_EQ(record["howtoshowads"], "sequence");
    EXPECT_EQ(record["webadsstatus"], "on");
    // Numbers travel as text in this record, so the level is compared with a string.
    EXPECT_EQ(record["level"], "3");
    expectOwnPng(running, record["webicon"]);
}

TEST(AdServerTest, HouseAdListsLinkTheServersOwnImages) {
    const RunningAdServer running;
    struct Case {
        std::string path, key;
        // A lower bound, so entries can be added to the data files without touching the test.
        size_t minItems;
    };
    const Case cases[] = {{kBanners, "banner", 2},
                          {kInters, "inter", 2},
                          {kNatives, "native", 2},
                          {kSecondInters, "inter", 1}};
    for (const Case& c : cases) {
        // Names the path in each failure message, since all cases share the same checks.
        SCOPED_TRACE(c.path);
        auto res = running.postForm(c.path);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        const Json list = Json::parse(res->body);
        ASSERT_TRUE(list.contains(c.key));
        ASSERT_GE(list[c.key].size(), c.minItems);
        for (const Json& item : list[c.key]) {
            for (const char* field :
                 {"id", "package", "name", "description", "logo", "banner", "redirect"}) {
                ASSERT_TRUE(item.contains(field) && item[field].is_string()) << field;
            }
            expectOwnPng(running, item["logo"]);
            expectOwnPng(running, item["banner"]);
        }
    }
    // The second server's game record is a plain GET that needs no form, so only its status and
    // its being a JSON object are checked.
    auto game = running.client().Get(kSecondGame.c_str());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->status, 200);
    EXPECT_TRUE(Json::parse(game->body).is_object());
}

// The server is given values other than the game's, which shows that the check follows the
// options. Both fields must match: one right value beside a wrong one is still refused, and so is
// an empty form.
TEST(AdServerTest, WrongPackageOrAccessCodeIsRefused) {
    AdServerOptions options = RunningAdServer::defaults();
    options.package = "com.example.other";
    options.ensure = "letmein";
    const RunningAdServer running(options);
    for (const std::string& path : {kRecord, kBanners, kInters, kNatives, kSecondInters}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(running.postForm(path, "com.example.other", "letmein")->status, 200);
        EXPECT_EQ(running.postForm(path)->status, 403);  // the game's defaults
        EXPECT_EQ(running.postForm(path, "com.example.other", "wrong")->status, 403);
        EXPECT_EQ(running.postForm(path, "com.plovexa.qimbrel", "letmein")->status, 403);
        EXPECT_EQ(
            running.client().Post(path.c_str(), "", "application/x-www-form-urlencoded")->status,
            403);
    }
}

TEST(AdServerTest, MisbehaviourSwitchesAtRunTimeAndBack) {
    const RunningAdServer running;
    // Posts one rule, or an array of them, to the control path and gives back the HTTP status: 200
    // when taken, 400 when refused.
    auto control = [&](const Json& rule) {
        return running.client().Post("/__control", rule.dump(), "application/json")->status;
    };

    ASSERT_EQ(control({{"path", kRecord}, {"status", 500}}), 200);
    auto failed = running.postForm(kRecord);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(running.postForm(kBanners)->status, 200);  // other paths behave

    // A new rule for a path replaces the old one whole: the status 500 set above is gone and the
    // answer is 200 again. The body is cut-off JSON on purpose and must arrive unchanged.
    ASSERT_EQ(control({{"path", kRecord}, {"body", "{\"adsstatus\": "}}), 200);
    auto malformed = running.postForm(kRecord);
    EXPECT_EQ(malformed->status, 200);
    EXPECT_EQ(malformed->body, "{\"adsstatus\": ");

    // A cut transfer yields no response at all, only a read error, so the result itself is tested
    // and not a status.
    ASSERT_EQ(control({{"path", kRecord}, {"cut", true}}), 200);
    auto cut = running.postForm(kRecord);
    EXPECT_FALSE(cut);
    EXPECT_EQ(cut.error(), httplib::Error::Read);

    // The delay of 30 seconds far exceeds the client's 300 milliseconds, so the client gives up
    // first. The server's handler is still waiting then; stopping the server ends that wait early.
    ASSERT_EQ(control({{"path", kRecord}, {"delay", 30}}), 200);
    httplib::Client impatient = running.client();
    impatient.set_read_timeout(std::chrono::milliseconds(300));
    auto late = impatient.Post(kRecord.c_str(), httplib::Params{{"package", "com.plovexa.qimbrel"},
                                                                {"ensure", "plumvakes"}});
    EXPECT_FALSE(late);

    // "*" covers every endpoint and the images; a path of its own wins over it.
    ASSERT_EQ(control(Json::array({{{"path", kRecord}}, {{"path", "*"}, {"status", 503}}})), 200);
    // The rule that held nothing but a path removed the delay set before. Had it stayed as a rule
    // of its own, it would have won over "*" and the answer would not be 503.
    EXPECT_EQ(running.postForm(kRecord)->status, 503);
    EXPECT_EQ(running.client().Get("/images/webicon.png")->status, 503);
    ASSERT_EQ(control({{"path", kRecord}, {"status", 404}}), 200);
    EXPECT_EQ(running.postForm(kRecord)->status, 404);

    // A bad rule is refused whole and changes nothing.
    EXPECT_EQ(control(Json::array({{{"reset", true}}, {{"path", kRecord}, {"status", "x"}}})), 400);
    // The refused array began with a reset. The 404 still standing shows that this valid first
    // part was not applied either.
    EXPECT_EQ(running.postForm(kRecord)->status, 404);

    ASSERT_EQ(control({{"reset", true}}), 200);
    EXPECT_EQ(running.postForm(kRecord)->status, 200);
    // With no rules left the control path lists an empty array, followed by the newline the server
    // adds.
    EXPECT_EQ(running.client().Get("/__control")->body, "[]\n");
}

TEST(AdServerTest, MisbehaviourFileAppliesFromTheStart) {
    const auto dir = freshDir("misbehave");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server reads it.
    std::ofstream(dir / "rules.json") << R"([{"path": "/pivlo/game.php", "status": 502}])";
    AdServerOptions options = RunningAdServer::defaults();
    options.misbehaveFile = (dir / "rules.json").string();
    {
        const RunningAdServer running(options);
        EXPECT_EQ(running.client().Get(kSecondGame.c_str())->status, 502);
    }
    std::ofstream(dir / "rules.json") << R"({"path": "/pivlo/game.php", "status": "often"})";
    // The rules file is read in the constructor, so a bad one is reported before any port is
    // bound.
    EXPECT_THROW(AdServer{options}, std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST(AdServerTest, OptionsParse) {
    const char* full[] = {"qimbrel-adserver",
                          "--port",
                          "0",
                          "--https",
                          "--cert",
                          "c.pem",
                          "--key",
                          "k.pem",
                          "--package",
                          "p",
                          "--ensure",
                          "e",
                          "--data",
                          "d",
                          "--settings-out",
                          "s.json",
                          "--ca",
                          "ca.pem",
                          "--quiet"};
    const AdServerOptions o = AdServerOptions::parse(std::size(full), full);
    EXPECT_EQ(o.port, 0);
    EXPECT_TRUE(o.https);
    EXPECT_EQ(o.certFile, "c.pem");
    EXPECT_EQ(o.keyFile, "k.pem");
    EXPECT_EQ(o.package, "p");
    EXPECT_EQ(o.ensure, "e");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.settingsOut, "s.json");
    EXPECT_EQ(o.caFile, "ca.pem");
    EXPECT_TRUE(o.quiet);

    // In turn: a port above 65535, a port with trailing letters, an option without its value,
    // HTTPS without certificate and key, and an unknown option.
    const std::vector<std::vector<const char*>> refused = {
        {"x", "--port", "65536"}, {"x", "--port", "80a"}, {"x", "--port"},
        {"x", "--https"},         {"x", "--what"},
    };
    for (const auto& argv : refused)
        EXPECT_THROW(AdServerOptions::parse(argv.size(), argv.data()), OptionsError) << argv[1];
}

// The play set-up end to end: make-cert.sh, the HTTPS server writing the game's settings, and the
// game's own client trusting the server through those settings alone.
TEST(AdServerTest, HttpsWithTheSetUpsCertificateAndSettings) {
    const auto dir = freshDir("https");
    const std::string makeCert =
        std::string(QB_SOURCE_DIR "/tools/adserver/make-cert.sh ") + dir.string() + " >/dev/null";
    ASSERT_EQ(std::system(makeCert.c_str()), 0);
    AdServerOptions options = RunningAdServer::defaults();
    options.https = true;
    options.certFile = (dir / "server.pem").string();
    options.keyFile = (dir / "server.key").string();
    // The server itself does not load this file. It only passes the path on in the settings, for
    // the client to trust.
    options.caFile = (dir / "ca.pem").string();
    options.settingsOut = (dir / "settings.json").string();
    const RunningAdServer running(options);

    // The fixture's constructor has returned, so bind() has already written the file and no
    // waiting is needed.
    const Json settings = Json::parse(std::ifstream(dir / "settings.json"));
    EXPECT_EQ(settings["configServer"], running.url(""));
    EXPECT_EQ(settings["secondServer"], running.url(""));
    EXPECT_EQ(settings["extraCaFile"], options.caFile);

    Log log;
    log.setQuiet(true);
    CurlHttpClient client({HttpLimits{}, settings["extraCaFile"]}, log);
    std::optional<HttpOutcome> record, icon;
    // The requests are chained: the icon's address is known only once the record has arrived, so
    // the second request is sent from the first one's callback.
    client.send(
        HttpRequest::postForm(
            std::string(settings["configServer"]) + kRecord,
            {{"package", "com.plovexa.qimbrel"}, {"ensure", "plumvakes"}, {"user", "newuser"}}),
        [&](const HttpOutcome& outcome) {
            record = outcome;
            client.send(HttpRequest::getImage(Json::parse(outcome.body)["webicon"]),
                        [&](const HttpOutcome& o) { icon = o; });
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // The icon comes last, so waiting for it covers both requests. The deadline turns a lost
    // answer into a failed check instead of a hang.
    while (!icon && std::chrono::steady_clock::now() < deadline) {
        client.deliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(record && icon);
    EXPECT_EQ(record->kind, HttpOutcome::Kind::Success) << record->error;
    EXPECT_EQ(icon->kind, HttpOutcome::Kind::Success) << icon->error;
    // Skips the signature's first byte, which is not text, and compares the three letters after
    // it.
    EXPECT_EQ(icon->body.substr(1, 3), "PNG");

    // A second run keeps the certificates the server already uses.
    auto serverPem = [&] {
        std::ifstream in(dir / "server.pem");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The whole text of the certificate is compared, so a newly made one would show even under the
    // same file name.
    const std::string before = serverPem();
    ASSERT_EQ(std::system(makeCert.c_str()), 0);
    EXPECT_EQ(serverPem(), before);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb::adserver
