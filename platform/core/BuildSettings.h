// BuildSettings: what a build is pointed at (servers, access code, store host, web page, limits).
#pragma once

#include <string>

#include "platform/http/HttpLimits.h"

namespace qb {

// Read from one JSON file (--settings); every key is optional and defaults as below.
struct BuildSettings {
    std::string
        configServer;  // ad-management server, e.g. "https://127.0.0.1:8443"; empty = offline
    std::string secondServer;                   // the maker's second server; empty = not contacted
    std::string accessCode = "plumvakes";       // sent as "ensure"; never logged
    std::string appId = "com.plovexa.qimbrel";  // the running app's package identifier
    std::string storeWebHost = "play.google.com";  // the share text links to https://<host>/...
    std::string defaultWebPage = "https://qimbrel.example.com";
    std::string extraCaFile;       // an extra CA certificate (the development server's)
    double connectTimeout = 10;    // seconds, 0.001 to 86400
    double totalTimeout = 30;      // seconds, 0.001 to 86400
    long maxTextBytes = 1 << 20;   // 1 to 1 GiB
    long maxImageBytes = 8 << 20;  // 1 to 1 GiB
    // How the desktop analytics' dependency check behaves: the status it reports ("Available" or
    // a failure's name) after analyticsDelay seconds of real time, or never. More than 0 makes
    // headless timing depend on the machine.
    double analyticsDelay = 0;  // 0 to 86400
    std::string analyticsStatus = "Available";
    bool analyticsNeverFinishes = false;
    // The profile file of the stand-in ad networks (see platform/ads/AdProfile.h); empty: every
    // ad fills after a second. --ad-profile overrides it.
    std::string adProfile;

    // Throws std::runtime_error naming the file and the key on a bad file: an unknown key, a
    // value of the wrong type or out of its range.
    static BuildSettings load(const std::string& path);

    HttpLimits httpLimits() const;
};

}  // namespace qb
