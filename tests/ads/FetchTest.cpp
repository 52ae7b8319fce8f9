// fetch() in the running game: every outcome class resumes its caller on the main thread in the
// frame of delivery, side by side; a caller stopped before the answer never resumes.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "ConfigFixture.h"
#include "ads/Fetch.h"

namespace {

// What the caller saw after its fetch.
struct Resumed {
    bool done = false;
    std::thread::id thread;
    uint64_t frame = 0;
    qb::HttpOutcome outcome;
};

qb::Sequence caller(qb::Engine& engine, qb::HttpRequest request, Resumed& resumed) {
    qb::HttpOutcome outcome;
    co_await fetch(*engine.service<qb::HttpClient>(), std::move(request), outcome);
    resumed = {true, std::this_thread::get_id(), engine.clock().frameCount(), std::move(outcome)};
}

class FetchTest : public ConfigFixture {
  protected:
    void SetUp() override { bootGame({0, "Available", true}); }  // the configuration stays unsent
    qb::Component& owner() { return *find("Game/Ads")->getComponent<GetData>(); }
};

TEST_F(FetchTest, EveryOutcomeResumesItsCallerOnTheMainThreadInTheFrameOfDelivery) {
    struct Case {
        const char* name;
        qb::HttpRequest request;
        qb::HttpOutcome::Kind kind;
        long status;
        std::string error;    // the start of the error text
        std::string bodyHas;  // a part of the body
    };
    qb::HttpRequest capped = qb::HttpRequest::getText(adserver->url("/images/webicon.png"));
    capped.limits = qb::HttpLimits{};
    capped.limits->maxTextBytes = 16;
    using Kind = qb::HttpOutcome::Kind;
    Case cases[] = {
        {"success", qb::HttpRequest::getText(adserver->url("/pivlo/game.php")), Kind::Success, 200,
         "", "development server"},
        {"HTTP error status", qb::HttpRequest::getImage(adserver->url("/images/missing.png")),
         Kind::ProtocolError, 404, "HTTP/1.1 404 Not Found", ""},
        {"refused", qb::HttpRequest::getText(closedPort() + "/pivlo/game.php"),
         Kind::ConnectionError, 0, "Failed to connect", ""},
        {"over the size cap", capped, Kind::DataProcessingError, 200,
         "response larger than 16 bytes", ""},
    };
    // All in flight at once, so each caller must get its own outcome.
    std::map<std::string, Resumed> resumed;
    for (const Case& c : cases) owner().startSequence(caller(*engine, c.request, resumed[c.name]));
    for (const Case& c : cases)
        EXPECT_FALSE(resumed[c.name].done) << c.name << ": waits for a frame to deliver it";

    std::map<std::string, uint64_t> deliveredOn;  // by url
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& e : events("http_outcome"))
            deliveredOn.emplace(e["url"], engine->clock().frameCount());
        return deliveredOn.size() == std::size(cases);
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Resumed& r = resumed[c.name];
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.thread, std::this_thread::get_id());
        EXPECT_EQ(r.frame, deliveredOn[c.request.url]);
        EXPECT_EQ(r.outcome.kind, c.kind);
        EXPECT_EQ(r.outcome.status, c.status);
        EXPECT_EQ(r.outcome.error.substr(0, c.error.size()), c.error) << r.outcome.error;
        EXPECT_NE(r.outcome.body.find(c.bodyHas), std::string::npos);
    }
    EXPECT_EQ(engine->service<qb::HttpClient>()->pendingCount(), 0u) << "every request released";
}

TEST_F(FetchTest, CallerStoppedBeforeTheAnswerIsNeverResumed) {
    Resumed resumed;
    qb::SequenceHandle handle = owner().startSequence(
        caller(*engine, qb::HttpRequest::getText(adserver->url("/pivlo/game.php")), resumed));
    // Sent and waiting; no frame has delivered anything yet. Its frame, with the outcome it waits
    // to fill, goes now.
    handle.stop();
    ASSERT_TRUE(pumpUntil([&] { return !events("http_outcome").empty(); }));
    runFor(0.5);
    EXPECT_FALSE(resumed.done);
    EXPECT_EQ(engine->service<qb::HttpClient>()->pendingCount(), 0u);
}

}  // namespace
