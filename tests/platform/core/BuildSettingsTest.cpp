// BuildSettings tests: every key read from the file; each kind of bad value refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/BuildSettings.h"

namespace {

// Writes small JSON files under QB_BINARY_DIR, loads them with BuildSettings::load and checks the
// outcome. One test loads a file of accepted values, several at the edge of their range, and reads
// the fields directly and through httpLimits. The other walks a table of bad texts and expects an
// exception whose message starts with the file path and the key at fault. Both go through
// writeSettings, where the name picks the file, so two texts under one name would overwrite each
// other.
std::string writeSettings(const std::string& name, const std::string& text) {
    const std::string path = std::string(QB_BINARY_DIR) + "/settings_" + name + ".json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller loads it.
    std::ofstream(path) << text;
    return path;
}

TEST(BuildSettingsTest, EveryKeyIsReadAndTheRestKeepTheirDefaults) {
    // The maxTextBytes here, 1073741824, is 1 << 30; the table below refuses maxImageBytes one
    // above that. A maxImageBytes of 1 and an analyticsDelay of 0 are the low ends, since 0 and -1
    // are refused for them.
    const qb::BuildSettings s = qb::BuildSettings::load(writeSettings("all", R"({
        "configServer": "https://127.0.0.1:1", "accessCode": "c", "extraCaFile": "ca.pem",
        "connectTimeout": 0.5, "totalTimeout": 86400, "maxTextBytes": 1073741824,
        "maxImageBytes": 1, "analyticsDelay": 0, "analyticsNeverFinishes": true})"));
    EXPECT_EQ(s.configServer, "https://127.0.0.1:1");
    EXPECT_EQ(s.accessCode, "c");
    EXPECT_EQ(s.extraCaFile, "ca.pem");
    EXPECT_EQ(s.secondServer, "");
    const qb::HttpLimits limits = s.httpLimits();
    EXPECT_EQ(limits.connectTimeoutSeconds, 0.5);
    EXPECT_EQ(limits.totalTimeoutSeconds, 86400);
    EXPECT_EQ(limits.maxTextBytes, 1u << 30);
    EXPECT_EQ(limits.maxImageBytes, 1u);
    EXPECT_TRUE(s.analyticsNeverFinishes);
    // The JSON does not mention appId, so this is its default.
    EXPECT_EQ(s.appId, "com.plovexa.qimbrel");
}

// Numbers are checked before they are converted: a huge one would overflow the conversion to a
// byte count or to the clocks' ticks.
TEST(BuildSettingsTest, BadValuesAreRefusedNamingTheKey) {
    // Pairs a file's text with the beginning of the message that follows "<path>: ". The second
    // maxTextBytes, 18446744073709551615, is 2^64 - 1, the largest unsigned 64-bit number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"configServer": 1})", "configServer must be a string"},
        {R"({"colour": "red"})", "unknown setting colour"},
        {R"({"maxTextBytes": 1e300})", "maxTextBytes must be a whole number of bytes"},
        {R"({"maxTextBytes": 18446744073709551615})", "maxTextBytes must be a whole number"},
        {R"({"maxImageBytes": 1073741825})", "maxImageBytes must be a whole number"},
        {R"({"maxImageBytes": 0.5})", "maxImageBytes must be a whole number"},
        {R"({"maxImageBytes": 0})", "maxImageBytes must be a whole number"},
        {R"({"connectTimeout": 1e300})", "connectTimeout must be a number of seconds, 0.001"},
        {R"({"totalTimeout": 0.0001})", "totalTimeout must be a number of seconds, 0.001"},
        {R"({"totalTimeout": "30"})", "totalTimeout must be a number of seconds"},
        {R"({"analyticsDelay": -1})", "analyticsDelay must be a number of seconds, 0 to"},
        {R"({"analyticsDelay": 86401})", "analyticsDelay must be a number of seconds, 0 to"},
        {R"({"analyticsNeverFinishes": 1})", "analyticsNeverFinishes must be true or false"},
        {R"([])", "the settings file is not a JSON object"},
    };
    int n = 0;
    for (const auto& [text, expected] : cases) {
        // The counter gives each case its own file, settings_bad0.json onwards.
        const std::string path = writeSettings("bad" + std::to_string(n++), text);
        try {
            qb::BuildSettings::load(path);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            // Position 0 means the message must begin with the path and the expected text; what
            // follows is free.
            EXPECT_EQ(std::string(e.what()).find(path + ": " + expected), 0u)
                << text << " -> " << e.what();
        }
    }
}

}  // namespace
