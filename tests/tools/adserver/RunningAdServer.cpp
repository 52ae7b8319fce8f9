// RunningAdServer: start on construction, stop and join on destruction.
#include "RunningAdServer.h"

#include <chrono>
#include <thread>

namespace qb::adserver::test {

AdServerOptions RunningAdServer::defaults() {
    AdServerOptions options;
    options.port = 0;
    options.quiet = true;
    options.dataDir = QB_SOURCE_DIR "/tools/adserver/data";
    return options;
}

RunningAdServer::RunningAdServer(AdServerOptions options) : server_(std::move(options)) {
    server_.bind();
    thread_ = std::thread([this] { server_.run(); });
    // Until the server listens, stop() would find nothing to stop and the join would wait for ever.
    while (!server_.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RunningAdServer::~RunningAdServer() {
    server_.stop();
    thread_.join();
}

httplib::Client RunningAdServer::client(const std::string& caFile) const {
    httplib::Client client(server_.baseUrl());
    client.set_tcp_nodelay(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.c_str());
    return client;
}

httplib::Result RunningAdServer::postForm(const std::string& path, const std::string& package,
                                          const std::string& ensure) const {
    return client().Post(
        path.c_str(),
        httplib::Params{{"package", package}, {"ensure", ensure}, {"user", "newuser"}});
}

}  // namespace qb::adserver::test
