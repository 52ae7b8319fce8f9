// GetIds and DataInter against the second server: the records they keep, the form DataInter
// posts, and failures that leave them empty.
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "ads/DataInter.h"
#include "ads/GetIds.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kIdsPath = "/pivlo/game.php";
constexpr const char* kGamesPath = "/yarvel/Appmanageapi/api_inter.php";

class GetIdsAndDataInterTest : public ConfigFixture {
  protected:
    // Empties the configuration server's address as well as setting the second server's, because
    // bothAnswered counts exactly two outcomes and a further fetch would upset it.
    void bootWithSecondServer() {
        bootGame(immediate(), [&](qb::BuildSettings& s) {
            s.secondServer = adserver->server().baseUrl();
            s.configServer.clear();
        });
    }
    // Looked up afresh on each call, so after another boot in the same test this gives that boot's
    // component; a reference kept across boots would not.
    GetIds& ids() { return *find("Game/Ads")->getComponent<GetIds>(); }
    DataInter& games() { return *find("Game/Ads")->getComponent<DataInter>(); }
    // A failed request counts as well as a good one, which lets the failure cases wait on the same
    // condition. The test is for equality, so a third outcome would make it false again.
    bool bothAnswered() { return events("http_outcome").size() == 2; }
};

TEST_F(GetIdsAndDataInterTest, RecordsOfTheSecondServerAreKept) {
    bootWithSecondServer();
    ASSERT_TRUE(pumpUntil([&] { return bothAnswered(); }));
    frame();
    EXPECT_EQ(ids().MyIDList.myData.success, "true");
    EXPECT_EQ(ids().MyIDList.myData.message, "development server");
    EXPECT_EQ(ids().MyIDList.myData.banner, "");  // absent from the record

    ASSERT_EQ(games().data.size(), 1u);
    EXPECT_TRUE(games().isDataAvaialble);
    const DataInter::Inter& game = games().data[0];
    EXPECT_EQ(game.id, "2");
    EXPECT_EQ(game.name, "Moon Maze");
    EXPECT_EQ(game.logo, adserver->server().baseUrl() + "/images/logo-moonmaze.png");
    EXPECT_EQ(game.redirect, "https://example.com/?game=moonmaze");
    EXPECT_TRUE(log.contains("\"name\": \"Moon Maze\"")) << "the body is logged";
    EXPECT_EQ(logged("The list of games holds"),
              std::vector<std::string>{"The list of games holds 1 game (Moon Maze)"})
        << "the terminal's one line about it";

    // Without this flag the loop would pass when no request reached the games path at all.
    bool posted = false;
    for (const auto& r : adserver->server().received()) {
        if (r.path != kGamesPath) continue;
        posted = true;
        // Compared as one string, so the order of the fields counts as well as their values.
        EXPECT_EQ(r.body, "package=com.plovexa.qimbrel&ensure=plumvakes&user=newuser");
    }
    EXPECT_TRUE(posted);
}

TEST_F(GetIdsAndDataInterTest, FailuresAndUnusableBodiesLeaveTheRecordsEmpty) {
    struct Case {
        const char* path;
        Json fault;
        std::string logged;  // empty: nothing to report
    };
    // Faults of the transfer come beside bodies that arrive but cannot be used. One bad entry
    // spoils the whole list: with ids "1" and 2 the first is sound, yet the number in the second
    // leaves data empty. An empty list is no error, so its case has no line to look for.
    const Case cases[] = {
        {kIdsPath, {{"status", 500}}, "HTTP/1.1 500 Internal Server Error"},
        {kIdsPath, {{"cut", true}}, "transfer closed"},
        {kIdsPath,
         {{"body", "<html>oops</html>"}},
         "The id record cannot be used (the body is not valid JSON)"},
        {kIdsPath,
         {{"body", R"({"success": true})"}},
         "The id record cannot be used (the value of success is boolean, not text)"},
        {kGamesPath, {{"status", 404}}, "HTTP/1.1 404 Not Found"},
        {kGamesPath, {{"cut", true}}, "transfer closed"},
        {kGamesPath,
         {{"body", R"({"inter": [{"id": "1"}, {"id": 2}]})"}},
         "The list of games cannot be used (the value of id is number, not text)"},
        {kGamesPath,
         {{"body", R"({"inter": {"id": "2"}})"}},
         "The list of games cannot be used (inter is not a list)"},
        {kGamesPath,
         {{"body", "[1]"}},
         "The list of games cannot be used (expected a JSON object)"},
        {kGamesPath, {{"body", R"({"inter": []})"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.fault.dump());
        // The server outlives the boots, so the previous case's rule has to go before this one is
        // set, and both must happen before the boot that sends the requests.
        misbehave({{"reset", true}});
        Json rule = c.fault;
        rule["path"] = c.path;
        misbehave(rule);
        bootWithSecondServer();
        ASSERT_TRUE(pumpUntil([&] { return bothAnswered(); }));
        frame();
        if (c.path == std::string(kIdsPath)) {
            // Both sides are written out as text, so the record is compared with a default one
            // without naming its fields.
            EXPECT_EQ(qb::TextRecord<GetIds::MyData>::write(ids().MyIDList.myData),
                      qb::TextRecord<GetIds::MyData>::write({}));
        } else {
            EXPECT_TRUE(games().data.empty());
            EXPECT_FALSE(games().isDataAvaialble);
        }
        if (!c.logged.empty()) EXPECT_EQ(logged(c.logged).size(), 1u);
    }
}

}  // namespace
