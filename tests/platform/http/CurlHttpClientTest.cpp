// CurlHttpClient against local servers: forms, outcome classes, timeouts, caps, threads, HTTPS.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "LocalServer.h"
#include "TestCertificate.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/http/CurlHttpClient.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using Kind = HttpOutcome::Kind;
using test::LocalServer;

// A socket on 127.0.0.1 that listens (the kernel completes the handshake) but never accepts, so
// a request to it is never answered. With listening off the port refuses connections instead.
class SilentPort {
  public:
    explicit SilentPort(bool listening) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for a free one, so tests
        // running side by side do not collide.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), len);
        // Reads back the port that the kernel chose in bind().
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Leaves room for 8 waiting connections; the tests here send at most two requests at a
        // time to a silent port.
        if (listening) listen(fd_, 8);
    }
    // Closing the socket ends the waiting connections too, so a SilentPort has to outlive the
    // requests it is meant to leave unanswered.
    ~SilentPort() { close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Keeps the tests that wait for a timeout short. The connect limit is above the total one, so
// against a silent port it is the 0.5 s total that ends the request.
HttpLimits shortLimits() {
    HttpLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.totalTimeoutSeconds = 0.5;
    return limits;
}

// Owns the log and trace that the clients refer to. The tests hold their clients as locals, so
// these are gone before the fixture's members are destroyed.
class CurlHttpClientTest : public ::testing::Test {
  protected:
    CurlHttpClientTest() {
        log.setQuiet(true);
        // Keeps the trace lines in memory, where recorded() can return them.
        trace.setRecording(true);
    }

    std::unique_ptr<CurlHttpClient> makeClient(CurlHttpClient::Config config = {}) {
        auto client = std::make_unique<CurlHttpClient>(std::move(config), log);
        client->setTrace(&trace);
        return client;
    }

    // Runs frames (deliverCompleted) until done() holds; the deadline only keeps a broken build
    // from hanging the suite.
    static void runFramesUntil(HttpClient& client, const std::function<bool()>& done) {
        // The steady clock is not moved by changes to the system time, so the deadline cannot
        // jump.
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no outcome delivered";
                return;
            }
            // Callbacks run only inside this call; without it done() would stay false however many
            // transfers had finished.
            client.deliverCompleted();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Turns the callback interface into a plain call: it sends, runs frames until the callback has
    // stored an outcome, and returns that. The client must not have other requests whose callbacks
    // would be unwelcome meanwhile, since the frames deliver those as well.
    static HttpOutcome fetch(HttpClient& client, HttpRequest request) {
        std::optional<HttpOutcome> outcome;
        client.send(std::move(request), [&](const HttpOutcome& o) { outcome = o; });
        runFramesUntil(client, [&] { return outcome.has_value(); });
        // Past the deadline there is no outcome; the failure is already recorded, and a default
        // one lets the test go on.
        return outcome.value_or(HttpOutcome{});
    }

    Log log;
    Trace trace;
};

TEST_F(CurlHttpClientTest, FormFieldsArriveInOrderEncodedAndOnlyTheirNamesAreTraced) {
    // The handler fills these on the server's thread. They are read only after fetch() has
    // returned, which is after the response was made.
    std::string body, contentType;
    LocalServer server([&](httplib::Server& s) {
        s.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
            body = req.body;
            contentType = req.get_header_value("Content-Type");
            res.set_content("record", "text/plain");
        });
    });
    auto client = makeClient();
    // The "ensure" value holds a space, the form's own separators and a letter outside ASCII; sent
    // unencoded, it would be split into other fields.
    const HttpOutcome outcome =
        fetch(*client, HttpRequest::postForm(server.url("/form"), {{"package", "com.qimbrel.game"},
                                                                   {"ensure", "se cret&=/é"},
                                                                   {"user", "newuser"}}));

    EXPECT_EQ(outcome.kind, Kind::Success);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.body, "record");
    // The separators between fields stay plain while the same characters inside a value are
    // escaped. The accented letter becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(body, "package=com.qimbrel.game&ensure=se%20cret%26%3D%2F%C3%A9&user=newuser");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");

    // Sending and delivery leave one line each. ASSERT ends the test here if they are not both
    // there, before the indexes below go out of range.
    ASSERT_EQ(trace.recorded().size(), 2u);
    const auto& request = trace.recorded()[0];
    EXPECT_EQ(request["event"], "http_request");
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["url"], server.url("/form"));
    EXPECT_EQ(request["fields"], nlohmann::json::array({"package", "ensure", "user"}));
    const auto& delivered = trace.recorded()[1];
    EXPECT_EQ(delivered["event"], "http_outcome");
    EXPECT_EQ(delivered["kind"], "Success");
    EXPECT_EQ(delivered["status"], 200);
    // Searches each line as a whole, so the value would also be found in a member that the checks
    // above do not look at.
    for (const auto& line : trace.recorded())
        EXPECT_EQ(line.dump().find("se cret"), std::string::npos);
}

TEST_F(CurlHttpClientTest, StatusCodesAreClassed) {
    LocalServer server([](httplib::Server& s) {
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 has no body; one sent anyway would spoil the reused connection.
            if (res.status != 204) res.set_content("status body", "text/plain");
        });
        // The client follows this, so the outcome carries the target's 200 and body and not the
        // redirect's status.
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/status/200");
        });
    });
    struct Case {
        std::string path;
        Kind kind;
        long status;
        std::string error;
        std::string body;
    };
    // Both 200 and 204 are successes, with or without a body. The error codes keep the server's
    // body and give its status line as the error text.
    const Case cases[] = {
        {"/status/200", Kind::Success, 200, "", "status body"},
        {"/status/204", Kind::Success, 204, "", ""},
        {"/moved", Kind::Success, 200, "", "status body"},
        {"/status/404", Kind::ProtocolError, 404, "HTTP/1.1 404 Not Found", "status body"},
        {"/status/500", Kind::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error",
         "status body"},
        {"/status/503", Kind::ProtocolError, 503, "HTTP/1.1 503 Service Unavailable",
         "status body"},
    };
    // One client serves all the cases, so a response that leaves its connection in a bad state can
    // show up in the next case.
    auto client = makeClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpOutcome outcome = fetch(*client, HttpRequest::getText(server.url(c.path)));
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.body, c.body);
    }
}

// A form carries the access code: it follows a redirect only within its own server (scheme, host
// and port), so the code never reaches another. A GET carries nothing and may go elsewhere.
TEST_F(CurlHttpClientTest, AFormFollowsRedirectsOnlyWithinItsOwnServer) {
    // Guards reachedOther, which the other server's handlers write on their own threads while the
    // test reads and clears it.
    std::mutex mutex;
    std::vector<std::string> reachedOther;
    LocalServer other([&](httplib::Server& s) {
        // Each route keeps a copy of this handler, so it may be a local; what it captures by
        // reference lives in the test body.
        auto record = [&](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            reachedOther.push_back(req.method + " " + req.body);
            res.set_content(R"({"adsstatus": "on"})", "application/json");
        };
        s.Get("/record", record);
        s.Post("/record", record);
    });
    int port = 0;  // known once the server is bound; read by the handlers only
    LocalServer server([&](httplib::Server& s) {
        // A 307 keeps the method and the body, so the form arrives again at /final with its
        // fields.
        s.Post("/same", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/final", 307);
        });
        s.Post("/final", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("final " + req.body, "text/plain");
        });
        // The port is the server's own, so the host name is what differs: localhost counts as
        // another server even if it leads to the same machine.
        s.Post("/other-host", [&](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(port) + "/final", 302);
        });
        // If this were followed, the 307 would hand the whole form to the other server, where it
        // would be recorded.
        s.Post("/other-port", [&](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(other.url("/record"), 307);
        });
        s.Get("/away", [&](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(other.url("/record"), 302);
        });
    });
    port = server.port();
    struct Case {
        HttpRequest request;
        Kind kind;
        long status;
        std::string body;
        std::string reached;  // what the other server saw, if anything
    };
    const std::vector<HttpRequest::Field> form = {{"package", "p"}, {"ensure", "code"}};
    // A refused redirect ends as a ProtocolError with the redirect's own status and an empty body,
    // so a caller can tell it from a server that could not be reached.
    const Case cases[] = {
        {HttpRequest::postForm(server.url("/same"), form), Kind::Success, 200,
         "final package=p&ensure=code", ""},
        {HttpRequest::postForm(server.url("/other-host"), form), Kind::ProtocolError, 302, "", ""},
        {HttpRequest::postForm(server.url("/other-port"), form), Kind::ProtocolError, 307, "", ""},
        {HttpRequest::getText(server.url("/away")), Kind::Success, 200, R"({"adsstatus": "on"})",
         "GET "},
    };
    auto client = makeClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.url);
        const HttpOutcome outcome = fetch(*client, c.request);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.error;
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.body, c.body);
        // The word in the error text tells a refused redirect from other protocol errors, such as
        // a 404.
        if (c.kind != Kind::Success) {
            EXPECT_NE(outcome.error.find("redirect"), std::string::npos) << outcome.error;
        }
        std::lock_guard lock(mutex);
        // Checks what arrived and not just the outcome: a form that was sent on and whose answer
        // was then dropped would still be found here.
        EXPECT_EQ(reachedOther, c.reached.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.reached});
        // Clears the list, so that the next case is compared with its own requests only.
        reachedOther.clear();
    }
}

TEST_F(CurlHttpClientTest, UnreachableOrSilentServersEndInConnectionErrors) {
    // The refusing port stays bound though it does not listen, so no other process can take it and
    // answer.
    const SilentPort refusing(false), silent(true);
    auto client = makeClient({shortLimits(), ""});

    const HttpOutcome refused = fetch(*client, HttpRequest::postForm(refusing.url(), {}));
    EXPECT_EQ(refused.kind, Kind::ConnectionError);
    // No response came, so there is no HTTP status to give.
    EXPECT_EQ(refused.status, 0);
    // Leaves out the first letter to match both "Connect" and "connect".
    EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;

    // The connection itself succeeds here, so it is the limit on the whole request that has to end
    // the wait.
    const HttpOutcome unanswered = fetch(*client, HttpRequest::getText(silent.url()));
    EXPECT_EQ(unanswered.kind, Kind::ConnectionError);
    EXPECT_NE(unanswered.error.find("timed out"), std::string::npos) << unanswered.error;

    // Addresses come from fetched records: anything but http and https is refused.
    const HttpOutcome file = fetch(*client, HttpRequest::getText("file:///etc/hostname"));
    EXPECT_EQ(file.kind, Kind::ConnectionError);
    // The body has to be empty as well: the error kind alone would not show that nothing of the
    // file was handed over.
    EXPECT_EQ(file.body, "");
}

TEST_F(CurlHttpClientTest, AConnectionCutMidBodyIsAConnectionError) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes, sends 7 and gives up, so the client sees fewer bytes than the
            // header promised.
            res.set_content_provider(1000, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("partial", 7);
                                         return false;  // closes the connection
                                     });
        });
    });
    auto client = makeClient({shortLimits(), ""});
    const HttpOutcome outcome = fetch(*client, HttpRequest::getText(server.url("/cut")));
    EXPECT_EQ(outcome.kind, Kind::ConnectionError);
    // The 7 bytes that did arrive are dropped; a partial body could be mistaken for a whole one.
    EXPECT_EQ(outcome.body, "");
    EXPECT_FALSE(outcome.error.empty());
}

TEST_F(CurlHttpClientTest, BodiesOverTheirKindsCapAreDataProcessingErrors) {
    LocalServer server([](httplib::Server& s) {
        s.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        // No length announced: only the running count can stop it.
        s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            // The count is kept inside the lambda, which is mutable for that reason: httplib calls
            // it again and again until the body is done.
            res.set_chunked_content_provider(
                "text/plain", [total, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                    // done() sends the closing chunk; without it the client could not tell a
                    // complete body from one that is still coming.
                    if (sent >= total) {
                        sink.done();
                        return true;
                    }
                    // Sends at most 100 bytes at a time and cuts the last chunk to fit: 4001 goes
                    // out as 40 full chunks and one of a single byte.
                    const std::string chunk(std::min<size_t>(100, total - sent), 'y');
                    sent += chunk.size();
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        // At 5000 bytes the body is over both caps set below, so status and size compete for the
        // outcome.
        s.Get("/big-error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(std::string(5000, 'e'), "text/plain");
        });
    });
    // The two caps differ so that the cases show which one was applied: 4000 bytes pass as an
    // image but would fail as text.
    HttpLimits limits;
    limits.maxTextBytes = 1000;
    limits.maxImageBytes = 4000;
    auto client = makeClient({limits, ""});
    struct Case {
        HttpRequest request;
        Kind kind;
        size_t bodySize;
    };
    // The caps are inclusive: 1000 bytes of text pass and 1001 do not, whether or not the length
    // was announced. For the large error page the status decides the kind, while the cap still
    // empties the body.
    const Case cases[] = {
        {HttpRequest::getText(server.url("/sized/1000")), Kind::Success, 1000},
        {HttpRequest::getText(server.url("/sized/1001")), Kind::DataProcessingError, 0},
        {HttpRequest::getText(server.url("/chunked/1000")), Kind::Success, 1000},
        {HttpRequest::getText(server.url("/chunked/1500")), Kind::DataProcessingError, 0},
        {HttpRequest::getImage(server.url("/sized/4000")), Kind::Success, 4000},
        {HttpRequest::getImage(server.url("/chunked/4001")), Kind::DataProcessingError, 0},
        {HttpRequest::getImage(server.url("/sized/9000")), Kind::DataProcessingError, 0},
        {HttpRequest::getText(server.url("/big-error")), Kind::ProtocolError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.url);
        const HttpOutcome outcome = fetch(*client, c.request);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.error;
        // A body over the cap comes back empty and not cut off at the limit.
        EXPECT_EQ(outcome.body.size(), c.bodySize);
        if (c.kind != Kind::Success) {
            EXPECT_FALSE(outcome.error.empty());
        }
    }
}

TEST_F(CurlHttpClientTest, ARequestsOwnLimitsOverrideTheClients) {
    const SilentPort silent(true);
    // 600 s is far past the 120 s deadline of runFramesUntil, so a client that ignored the
    // request's own limits would fail the test there.
    HttpLimits patient;
    patient.totalTimeoutSeconds = 600;
    auto client = makeClient({patient, ""});
    HttpRequest request = HttpRequest::getText(silent.url());
    request.limits = shortLimits();
    EXPECT_EQ(fetch(*client, request).kind, Kind::ConnectionError);
}

TEST_F(CurlHttpClientTest, CallbacksRunOnlyInsideDeliverCompletedOnTheCallingThread) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("text", "text/plain");
        });
    });
    auto client = makeClient();
    // True only while the test is inside deliverCompleted, which lets the callbacks notice a call
    // from elsewhere.
    bool delivering = false;
    int outsideDelivery = 0, onOtherThread = 0, followUps = 0;
    const auto mainThread = std::this_thread::get_id();
    // Counts violations by adding a bool as 0 or 1; the totals are compared with 0 once at the
    // end.
    auto check = [&] {
        outsideDelivery += !delivering;
        onOtherThread += std::this_thread::get_id() != mainThread;
    };
    int delivered = 0;
    for (int i = 0; i < 4; ++i) {
        client->send(HttpRequest::getText(server.url("/text")), [&](const HttpOutcome& outcome) {
            check();
            ++delivered;
            // A callback may send again: the new request waits for a later frame.
            client->send(HttpRequest::getImage(server.url("/text")), [&](const HttpOutcome&) {
                check();
                ++followUps;
            });
        });
    }
    // No frame has run yet, so all four are pending even if a transfer has already finished: a
    // request leaves the count by delivery, not by completion.
    EXPECT_EQ(client->pendingCount(), 4u);
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // Spells out its own loop instead of using runFramesUntil, because the flag has to be switched
    // around each delivery.
    while (followUps < 4 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);  // outcomes arrive between frames and wait there
        delivering = true;
        client->deliverCompleted();
        delivering = false;
        // Every delivered first request has sent its follow-up.
        EXPECT_EQ(client->pendingCount(), 4u - followUps);
    }
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(followUps, 4);
    EXPECT_EQ(outsideDelivery, 0);
    EXPECT_EQ(onOtherThread, 0);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbandonsRunningTransfers) {
    const SilentPort silent(true);
    // With 600 s allowed, the transfers cannot time out during the test. A destructor that waited
    // for them would hold the test up for ten minutes.
    HttpLimits patient;
    patient.totalTimeoutSeconds = 600;
    bool called = false;
    {
        // The inner scope destroys the client before the flag is checked and while the silent port
        // is still open.
        auto client = makeClient({patient, ""});
        client->send(HttpRequest::getText(silent.url()),
                     [&](const HttpOutcome&) { called = true; });
        client->send(HttpRequest::getText(silent.url()),
                     [&](const HttpOutcome&) { called = true; });
        std::this_thread::sleep_for(20ms);  // let the worker start both
        client->deliverCompleted();
    }
    // The callbacks are dropped, not called with an error outcome, so whoever owns a client must
    // not count on an answer to each request once the client is destroyed.
    EXPECT_FALSE(called);
}

// Adds an HTTPS server whose certificate is made for the test, and a file with its CA. A client
// trusts the server only if it is given that file.
class CurlHttpsTest : public CurlHttpClientTest {
  protected:
    CurlHttpsTest()
        : server_(
              [](httplib::Server& s) {
                  s.Get("/secure", [](const httplib::Request&, httplib::Response& res) {
                      res.set_content("secure", "text/plain");
                  });
              },
              std::make_unique<httplib::SSLServer>(certificate_.serverCertificate(),
                                                   certificate_.serverKey()),
              true) {
        // The process id in the name keeps test processes that run side by side from overwriting
        // or removing each other's file.
        caFile_ = (std::filesystem::temp_directory_path() /
                   ("qimbrel-test-ca-" + std::to_string(getpid()) + ".pem"))
                      .string();
        certificate_.writeCaFile(caFile_);
    }
    ~CurlHttpsTest() override { std::filesystem::remove(caFile_); }

    // Has to be declared before server_: members are built in this order, and the server's
    // initializer takes its certificate and key from here.
    test::TestCertificate certificate_;
    LocalServer server_;
    std::string caFile_;
};

TEST_F(CurlHttpsTest, TheServerIsTrustedOnlyThroughTheExtraCa) {
    // The client is a temporary; it lives to the end of the full statement, and so until fetch()
    // has returned.
    const HttpOutcome without = fetch(*makeClient(), HttpRequest::getText(server_.url("/secure")));
    EXPECT_EQ(without.kind, Kind::ConnectionError);
    // The text shows that verification failed, since a server that was not running would be a
    // ConnectionError as well.
    EXPECT_NE(without.error.find("certificate"), std::string::npos) << without.error;

    // Only the CA file differs from the request above, so the success can come from nothing else.
    const HttpOutcome with =
        fetch(*makeClient({HttpLimits{}, caFile_}), HttpRequest::getText(server_.url("/secure")));
    EXPECT_EQ(with.kind, Kind::Success) << with.error;
    EXPECT_EQ(with.body, "secure");

    // A missing CA file is logged and verification stays on.
    const HttpOutcome missing = fetch(*makeClient({HttpLimits{}, caFile_ + ".missing"}),
                                      HttpRequest::getText(server_.url("/secure")));
    EXPECT_EQ(missing.kind, Kind::ConnectionError);
    EXPECT_TRUE(log.contains("cannot read the extra CA file"));
}

// An extra CA file is read whole, so it has a cap: a file past it is not read at all.
TEST_F(CurlHttpsTest, AnExtraCaFileOverTheCapIsRefused) {
    // The copy starts with the valid CA and goes on with line ends only, so if it were read the
    // request could succeed. That leaves the size as the reason for the refusal.
    const std::string padded = caFile_ + ".padded";
    {
        std::ifstream ca(caFile_, std::ios::binary);
        std::ofstream out(padded, std::ios::binary);
        // The padding alone is as large as the cap, so the file exceeds it by the size of the CA.
        out << ca.rdbuf() << std::string(CurlHttpClient::kMaxCaFileBytes, '\n');
    }
    // /dev/zero has no end and no useful size to ask for beforehand, so the read has to stop by
    // counting bytes.
    for (const std::string& file : {padded, std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        const HttpOutcome outcome =
            fetch(*makeClient({HttpLimits{}, file}), HttpRequest::getText(server_.url("/secure")));
        EXPECT_EQ(outcome.kind, Kind::ConnectionError);
        // The file's name is part of the expected line, because the line logged for the first file
        // is still in the log during the second round.
        EXPECT_TRUE(log.contains("HTTP: the extra CA file " + file + " is larger than " +
                                 std::to_string(CurlHttpClient::kMaxCaFileBytes) + " bytes"));
    }
    std::filesystem::remove(padded);
}

// Over HTTPS a form is not sent on to plain HTTP, neither to another server nor to its own port.
TEST_F(CurlHttpsTest, AFormIsNotRedirectedFromHttpsToHttp) {
    // Atomic because the handler raises it on the plain server's thread while the test reads it on
    // its own.
    std::atomic<int> plainRequests = 0;
    LocalServer plain([&](httplib::Server& s) {
        s.Post("/kovd/record", [&](const httplib::Request&, httplib::Response& res) {
            ++plainRequests;
            res.set_content(R"({"adsstatus": "on"})", "application/json");
        });
    });
    LocalServer secure(
        [&](httplib::Server& s) {
            s.Post("/to-plain", [&](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(plain.url("/kovd/record"), 307);
            });
            s.Post("/to-own-port", [](const httplib::Request& req, httplib::Response& res) {
                // Uses the port on which the request came in, so that the scheme is what changes:
                // the plain address points back at the HTTPS port.
                res.set_redirect("http://127.0.0.1:" + std::to_string(req.local_port) + "/x", 307);
            });
        },
        std::make_unique<httplib::SSLServer>(certificate_.serverCertificate(),
                                             certificate_.serverKey()),
        true);
    // The client is given the CA file, so the TLS connection succeeds and the outcome depends on
    // how the redirect is handled.
    auto client = makeClient({HttpLimits{}, caFile_});
    for (const char* path : {"/to-plain", "/to-own-port"}) {
        SCOPED_TRACE(path);
        const HttpOutcome outcome =
            fetch(*client, HttpRequest::postForm(secure.url(path), {{"ensure", "code"}}));
        EXPECT_EQ(outcome.kind, Kind::ProtocolError) << outcome.error;
        EXPECT_EQ(outcome.status, 307);
        EXPECT_EQ(outcome.body, "");
    }
    // Also catches a form that was sent on and whose answer was dropped. Only /to-plain could
    // raise this count; /to-own-port is judged by its outcome alone.
    EXPECT_EQ(plainRequests, 0);
}

}  // namespace
}  // namespace qb
