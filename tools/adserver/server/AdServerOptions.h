// AdServerOptions: the command line of qimbrel-adserver.
#pragma once

#include <stdexcept>
#include <string>

namespace qb::adserver {

class OptionsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AdServerOptions {
    std::string host = "127.0.0.1";
    int port = 8443;  // 0: any free port (printed, and written to the settings file)
    bool https = false;
    std::string certFile, keyFile;  // PEM; required with --https
    std::string dataDir = "tools/adserver/data";
    // The form values the server accepts; the game's build-setting defaults.
    std::string package = "com.plovexa.qimbrel";
    std::string ensure = "plumvakes";
    std::string misbehaveFile;  // misbehaviour rules applied from the start (JSON)
    std::string settingsOut;    // game build settings pointing at this server, written once bound
    std::string caFile;         // the CA named in those settings as extraCaFile
    bool quiet = false;
    bool help = false;

    static AdServerOptions parse(int argc, const char* const* argv);  // throws OptionsError
    static const char* usage();
};

}  // namespace qb::adserver
