// AdServer: routes, form check, misbehaviour, file serving and the settings file.
#include "tools/adserver/server/AdServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace qb::adserver {

namespace {

// Serves the ad endpoints from JSON files and the images from a folder, and can be told to
// misbehave path by path. The constructor loads the certificate and the starting rules and
// registers the routes; bind() must then come before run(), which blocks until stop() is called or
// listening fails. Data and image requests pass through respond(), which builds the normal answer
// and then bends it by the rule for that path. The control path stays outside respond(), so rules
// can still be changed or reset while "*" makes everything else fail.
struct Endpoint {
    // "POST" registers a POST route; any other text registers a GET route.
    const char* method;
    const char* path;
    const char* file;  // under the data folder
    bool form;         // a POST of package, ensure and user
};

// The four endpoints of the ad-management server, then the two of the second server.
constexpr Endpoint kEndpoints[] = {
    {"POST", "/kovd/AppManage/Appmanageapi/api.php", "kovd/api.json", true},
    {"POST", "/kovd/AppManage/Appmanageapi/api_banner.php", "kovd/api_banner.json", true},
    {"POST", "/kovd/AppManage/Appmanageapi/api_inter.php", "kovd/api_inter.json", true},
    {"POST", "/kovd/AppManage/Appmanageapi/api_native.php", "kovd/api_native.json", true},
    {"GET", "/pivlo/game.php", "pivlo/game.json", false},
    {"POST", "/yarvel/Appmanageapi/api_inter.php", "yarvel/api_inter.json", true},
};

constexpr const char* kControlPath = "/__control";
constexpr std::size_t kReceivedKept = 100;

// Gives nothing when the file cannot be opened, which is distinct from the empty text of an empty
// file. Binary mode keeps image bytes as they are.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The extension is compared as written, so ".PNG" in capitals falls through to the general binary
// type.
std::string contentTypeOf(const std::string& name) {
    const std::string ext = std::filesystem::path(name).extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json") return "application/json";
    return "application/octet-stream";
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would find a match at each
// step and not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

AdServer::AdServer(AdServerOptions options) : options_(std::move(options)) {
    if (options_.https) {
        server_ = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(),
                                                       options_.keyFile.c_str());
        // httplib reports a certificate or key it cannot load only through is_valid(), so this
        // check turns it into an error before anything is bound.
        if (!server_->is_valid())
            throw std::runtime_error("cannot load the certificate " + options_.certFile +
                                     " or the key " + options_.keyFile);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!options_.misbehaveFile.empty()) {
        const auto text = readFile(options_.misbehaveFile);
        if (!text) throw std::runtime_error("cannot read " + options_.misbehaveFile);
        try {
            misbehaviour_.apply(nlohmann::json::parse(*text));
        } catch (const std::exception& e) {
            // Parse errors and refused rules both leave here as a runtime_error that begins with
            // the file's name.
            throw std::runtime_error(options_.misbehaveFile + ": " + e.what());
        }
    }
    server_->set_tcp_nodelay(true);
    if (!options_.quiet) {
        server_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::cout << (req.method + " " + req.path + " " + std::to_string(res.status) + "\n")
                      << std::flush;
        });
    }
    addRoutes();
}

AdServer::~AdServer() = default;

void AdServer::addRoutes() {
    for (const Endpoint& endpoint : kEndpoints) {
        // The handler outlives the loop. Holding the endpoint by reference works because it refers
        // to an element of the static table.
        auto handler = [this, &endpoint](const httplib::Request& req, httplib::Response& res) {
            serveData(endpoint.file, endpoint.form, req, res);
        };
        if (std::string(endpoint.method) == "POST")
            server_->Post(endpoint.path, handler);
        else
            server_->Get(endpoint.path, handler);
    }
    // The name may not start with a dot or contain a slash, so ".." does not match and the name
    // stays an entry directly in the images folder.
    server_->Get(
        R"(/images/([A-Za-z0-9_-][A-Za-z0-9_.-]*))",
        [this](const httplib::Request& req, httplib::Response& res) { serveImage(req, res); });
    server_->Post(kControlPath, [this](const httplib::Request& req, httplib::Response& res) {
        serveControl(req, res);
    });
    server_->Get(kControlPath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(misbehaviour_.toJson().dump(2) + "\n", "application/json");
    });
}

int AdServer::bind() {
    // For port 0 the system picks a free port and the real number is kept. A failure in either
    // branch ends as -1 and is thrown below.
    port_ = options_.port == 0
                ? server_->bind_to_any_port(options_.host)
                : (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" +
                                 std::to_string(options_.port));
    // The settings hold the base address, which is complete only now that the port is known.
    writeSettings();
    return port_;
}

void AdServer::run() {
    server_->listen_after_bind();
}

void AdServer::stop() {
    // Set before the server is told to stop, so handlers inside waitFor() return within about 10
    // milliseconds. Otherwise run() would be held up until their delays had passed.
    stopping_ = true;
    server_->stop();
}

bool AdServer::running() const {
    return server_->is_running();
}

std::string AdServer::baseUrl() const {
    const std::string host = options_.host == "0.0.0.0" ? "127.0.0.1" : options_.host;
    return std::string(options_.https ? "https" : "http") + "://" + host + ":" +
           std::to_string(port_);
}

void AdServer::writeSettings() const {
    if (options_.settingsOut.empty()) return;
    nlohmann::json settings = {{"configServer", baseUrl()}, {"secondServer", baseUrl()}};
    // Made absolute because the reader of the settings may run in another working directory.
    if (!options_.caFile.empty())
        settings["extraCaFile"] = std::filesystem::absolute(options_.caFile).string();
    // Written whole and renamed, so whoever waits for the file never reads half of it.
    const std::string partial = options_.settingsOut + ".partial";
    {
        // The inner block closes the stream, so the text is on its way to the file before the
        // rename.
        std::ofstream out(partial, std::ios::trunc);
        out << settings.dump(2) << '\n';
        if (!out) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, options_.settingsOut);
}

// The presence checks matter because a missing field reads as an empty string, which would equal
// an option left empty. The user field is not compared.
bool AdServer::formAccepted(const httplib::Request& req) const {
    return req.has_param("package") && req.get_param_value("package") == options_.package &&
           req.has_param("ensure") && req.get_param_value("ensure") == options_.ensure;
}

// Sleeps in short steps instead of once, so that stop() can end a long delay early.
void AdServer::waitFor(double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

template <class Answer>
void AdServer::respond(const httplib::Request& req, httplib::Response& res, Answer answer) {
    // The rule is looked up by path alone, so it applies to a refused form just as to an accepted
    // one.
    const auto rule = misbehaviour_.find(req.path);
    if (rule && rule->delaySeconds > 0) waitFor(rule->delaySeconds);
    // The normal answer is built first and the rule then overrides parts of it. A rule with only a
    // body keeps the answer's status; one with only a status replaces the body by a short text.
    answer();
    if (!rule) return;
    if (rule->status) {
        res.status = *rule->status;
        if (!rule->body)
            res.set_content("status " + std::to_string(res.status) + "\n", "text/plain");
    }
    if (rule->body) res.set_content(*rule->body, "application/json");
    if (rule->cut) {
        // More is announced than half the body that is sent: the client sees a cut transfer.
        auto body = std::make_shared<std::string>(std::move(res.body));
        // The type is copied before the header is erased. set_content_provider() adds the header
        // again, and httplib's headers can hold one name twice.
        const std::string type = res.get_header_value("Content-Type");
        res.body.clear();
        res.headers.erase("Content-Type");
        // A body of 10 bytes is announced as 11 and 5 are sent; returning false then breaks off
        // the transfer. The extra byte keeps the announced length above zero even for an empty
        // body. The provider runs after this method has returned, hence the shared ownership of
        // the body.
        res.set_content_provider(body->size() + 1, type,
                                 [body](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write(body->data(), body->size() / 2);
                                     return false;
                                 });
    }
}

// Returns a copy made under the lock, since handlers on the server's threads may add requests
// meanwhile.
std::vector<AdServer::Received> AdServer::received() const {
    std::lock_guard lock(receivedMutex_);
    return {received_.begin(), received_.end()};
}

void AdServer::serveData(const char* file, bool form, const httplib::Request& req,
                         httplib::Response& res) {
    {
        // Recorded before the answer, so refused, delayed and failing requests count too; images
        // and control requests do not. The lock ends with the block, so a delayed answer does not
        // hold up other requests. The 101st entry pushes out the oldest.
        std::lock_guard lock(receivedMutex_);
        received_.push_back({req.method, req.path, req.body});
        if (received_.size() > kReceivedKept) received_.pop_front();
    }
    respond(req, res, [&] {
        if (form && !formAccepted(req)) {
            res.status = 403;
            res.set_content("wrong package or access code\n", "text/plain");
            return;
        }
        // Read anew for each request, so an edited data file takes effect without a restart.
        auto text = readFile(std::filesystem::path(options_.dataDir) / file);
        if (!text) {
            std::cerr << "adserver: missing data file " << file << '\n';
            res.status = 500;
            res.set_content("missing data file\n", "text/plain");
            return;
        }
        // Links in the records point back at this server, as the client reached it.
        const std::string host = req.get_header_value("Host");
        replaceAll(*text, "{server}",
                   host.empty() ? baseUrl()
                                : std::string(options_.https ? "https" : "http") + "://" + host);
        res.set_content(*text, "application/json");
    });
}

void AdServer::serveImage(const httplib::Request& req, httplib::Response& res) {
    respond(req, res, [&] {
        const std::string name = req.matches[1];
        auto bytes = readFile(std::filesystem::path(options_.dataDir) / "images" / name);
        if (!bytes) {
            res.status = 404;
            res.set_content("no such image\n", "text/plain");
            return;
        }
        res.set_content(*bytes, contentTypeOf(name));
    });
}

// On success the reply lists the rules now in force. Broken JSON and a refused rule both end in
// the 400 below, with the reason in the text.
void AdServer::serveControl(const httplib::Request& req, httplib::Response& res) {
    try {
        misbehaviour_.apply(nlohmann::json::parse(req.body));
        res.set_content(misbehaviour_.toJson().dump(2) + "\n", "application/json");
    } catch (const std::exception& e) {
        res.status = 400;
        res.set_content(std::string("bad control request: ") + e.what() + "\n", "text/plain");
    }
}

}  // namespace qb::adserver
