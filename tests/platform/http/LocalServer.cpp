// LocalServer: bind first, so the port is known and connections queue before the thread listens.
#include "LocalServer.h"

#include <stdexcept>

namespace qb::test {

LocalServer::LocalServer(std::function<void(httplib::Server&)> routes,
                         std::unique_ptr<httplib::Server> server, bool https)
    : server_(server ? std::move(server) : std::make_unique<httplib::Server>()), https_(https) {
    server_->set_tcp_nodelay(true);
    routes(*server_);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LocalServer::~LocalServer() {
    server_->stop();
    thread_.join();
}

std::string LocalServer::url(const std::string& path) const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace qb::test
