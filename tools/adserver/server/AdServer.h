// AdServer: the development ad-management server: the configuration record, the house-ad lists,
// the second server's two endpoints and the images, all from a data folder.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/adserver/server/AdServerOptions.h"
#include "tools/adserver/server/Misbehaviour.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qb::adserver {

class AdServer {
  public:
    // Throws std::runtime_error when the certificate, the key or the misbehave file is unusable.
    explicit AdServer(AdServerOptions options);
    ~AdServer();
    AdServer(const AdServer&) = delete;
    AdServer& operator=(const AdServer&) = delete;

    // Binds the address (throws std::runtime_error when it is taken) and writes the settings
    // file if one was asked for; returns the port. Connections queue from here on.
    int bind();
    // Serves until stop(); call after bind().
    void run();
    // From any thread; delayed answers give up at once.
    void stop();
    // Whether run() is serving: a stop() before that has nothing to stop yet.
    bool running() const;

    std::string baseUrl() const;  // "https://127.0.0.1:8443"
    Misbehaviour& misbehaviour() { return misbehaviour_; }

    // A request to one of the data endpoints, as it came in (the form body undecoded).
    struct Received {
        std::string method, path, body;
    };
    // The last requests to the data endpoints, oldest first; from any thread.
    std::vector<Received> received() const;

  private:
    void addRoutes();
    // Answers with a data file (under the data folder); form: check package and ensure first.
    void serveData(const char* file, bool form, const httplib::Request& req,
                   httplib::Response& res);
    void serveImage(const httplib::Request& req, httplib::Response& res);
    void serveControl(const httplib::Request& req, httplib::Response& res);
    // Applies the path's misbehaviour to a response made by answer.
    template <class Answer>
    void respond(const httplib::Request& req, httplib::Response& res, Answer answer);
    bool formAccepted(const httplib::Request& req) const;
    void waitFor(double seconds) const;
    void writeSettings() const;

    const AdServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    Misbehaviour misbehaviour_;
    int port_ = -1;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex receivedMutex_;
    std::deque<Received> received_;  // at most kReceivedKept
};

}  // namespace qb::adserver
