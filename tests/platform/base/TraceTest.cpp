// Trace tests: the trace file takes any bytes a line or field holds and stays one JSON object a
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace {

TEST(TraceTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    const std::string path = std::string(QB_BINARY_DIR) + "/trace_bytes.jsonl";
    {
        qb::Trace trace;
        trace.open(path);
        qb::Log log;
        log.setQuiet(true);
        log.setTrace(&trace);
        // A settings path given on the command line ends up in a log line as it was typed.
        log.write("Prefs: cannot open /data/\xFF/prefs.sqlite");
        trace.event("http_request", {{"url", "http://host/\xC3"}, {"fields", {"ok"}}});
    }
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "log");
    EXPECT_EQ(lines[0]["line"], "Prefs: cannot open /data/\uFFFD/prefs.sqlite");
    EXPECT_EQ(lines[1]["url"], "http://host/\uFFFD");
    EXPECT_EQ(lines[1]["fields"], nlohmann::json::array({"ok"}));
}

}  // namespace
