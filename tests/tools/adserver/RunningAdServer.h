// RunningAdServer: an AdServer on a free port of 127.0.0.1, serving on its own thread.
#pragma once

#include <httplib.h>

#include <thread>

#include "tools/adserver/server/AdServer.h"

namespace qb::adserver::test {

class RunningAdServer {
  public:
    // The repository's data folder, quiet, port 0 unless the options say otherwise.
    static AdServerOptions defaults();

    explicit RunningAdServer(AdServerOptions options = defaults());
    ~RunningAdServer();

    AdServer& server() { return server_; }
    std::string url(const std::string& path) const { return server_.baseUrl() + path; }
    // A client of this server; for HTTPS it trusts the given CA file.
    httplib::Client client(const std::string& caFile = "") const;
    // Posts the configuration form with these values to path.
    httplib::Result postForm(const std::string& path,
                             const std::string& package = "com.plovexa.qimbrel",
                             const std::string& ensure = "plumvakes") const;

  private:
    AdServer server_;
    std::thread thread_;
};

}  // namespace qb::adserver::test
