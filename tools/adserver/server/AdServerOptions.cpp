// AdServerOptions: parsing and usage text.
#include "tools/adserver/server/AdServerOptions.h"

namespace qb::adserver {

// Turns the command line into an AdServerOptions and holds the help text. parse starts from the
// defaults in the header and walks the arguments once, left to right, so the last use of a
// repeated option wins, and it throws OptionsError at the first argument it cannot take. File
// options are only stored as strings; nothing is opened here. The defaults quoted in the text are
// typed by hand, so they must change together with the header.
const char* AdServerOptions::usage() {
    return "usage: qimbrel-adserver [options]\n"
           "  --host ADDR          address to listen on (default 127.0.0.1)\n"
           "  --port N             port (default 8443; 0 picks a free one)\n"
           "  --https              speak HTTPS; needs --cert and --key\n"
           "  --cert FILE          server certificate (PEM)\n"
           "  --key FILE           server private key (PEM)\n"
           "  --data DIR           data folder (default tools/adserver/data)\n"
           "  --package NAME       accepted form value of package (default com.plovexa.qimbrel)\n"
           "  --ensure CODE        accepted form value of ensure (default plumvakes)\n"
           "  --misbehave FILE     misbehaviour rules to start with (JSON, as POST /__control)\n"
           "  --settings-out FILE  write game build settings pointing here, once listening\n"
           "  --ca FILE            the CA that those settings name as extraCaFile\n"
           "  --quiet              no line per request\n"
           "  --help               this text\n";
}

AdServerOptions AdServerOptions::parse(int argc, const char* const* argv) {
    AdServerOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the option's value, so the loop does not read that value as an option. The
        // next argument is taken whatever it looks like: "--host --quiet" sets the host to
        // "--quiet".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw OptionsError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--https")
            o.https = true;
        else if (arg == "--quiet")
            o.quiet = true;
        else if (arg == "--port") {
            const std::string text = value();
            size_t used = 0;
            int port = -1;
            try {
                port = std::stoi(text, &used);
            } catch (const std::exception&) {
            }
            // A throw from stoi leaves port at -1, which the range check refuses, even for empty
            // text where used equals the size. Trailing characters show in used: "80x" gives 2
            // against a size of 3.
            if (used != text.size() || port < 0 || port > 65535)
                throw OptionsError("--port must be 0 to 65535: " + text);
            o.port = port;
        } else if (arg == "--host")
            o.host = value();
        else if (arg == "--cert")
            o.certFile = value();
        else if (arg == "--key")
            o.keyFile = value();
        else if (arg == "--data")
            o.dataDir = value();
        else if (arg == "--package")
            o.package = value();
        else if (arg == "--ensure")
            o.ensure = value();
        else if (arg == "--misbehave")
            o.misbehaveFile = value();
        else if (arg == "--settings-out")
            o.settingsOut = value();
        else if (arg == "--ca")
            o.caFile = value();
        else
            throw OptionsError("unknown option " + arg);
    }
    // Checked after the loop so that --cert and --key may come before or after --https.
    if (o.https && (o.certFile.empty() || o.keyFile.empty()))
        throw OptionsError("--https needs --cert and --key");
    return o;
}

}  // namespace qb::adserver
