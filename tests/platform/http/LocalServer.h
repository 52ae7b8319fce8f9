// LocalServer: a cpp-httplib server on 127.0.0.1 and an ephemeral port, serving on its own thread.
#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace qb::test {

class LocalServer {
  public:
    // routes registers the handlers before the server starts listening; pass an SSLServer for
    // HTTPS.
    explicit LocalServer(std::function<void(httplib::Server&)> routes,
                         std::unique_ptr<httplib::Server> server = nullptr, bool https = false);
    ~LocalServer();

    std::string url(const std::string& path) const;
    int port() const { return port_; }

  private:
    std::unique_ptr<httplib::Server> server_;
    bool https_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace qb::test
