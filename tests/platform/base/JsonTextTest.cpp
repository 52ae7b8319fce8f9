// JsonText tests: where the depth walk stops and how it names the place; what the strict readers
// take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/FileBytes.h"
#include "platform/base/JsonText.h"

namespace {

TEST(JsonTextTest, TheFirstValuePastTheDepthIsNamedAsAJsonPointer) {
    struct Case {
        const char* document;
        std::size_t maxDepth;
        std::optional<std::string> pointer;
    };
    const Case cases[] = {
        {R"({"a/b": {"c~d": [[1]]}})", 3, "/a~1b/c~0d/0"},  // '/' and '~' escaped in keys
        {R"([[1], [[2]]])", 2, "/1/0"},                     // past a sibling that fits
        {R"([[[]]])", 3, std::nullopt},                     // exactly at the limit
        {R"([])", 0, ""},                                   // the document itself
        {R"(42)", 0, std::nullopt},                         // a number has no levels
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::firstTooDeep(nlohmann::json::parse(c.document), c.maxDepth), c.pointer)
            << c.document;
}

TEST(JsonTextTest, OnlyATextThatIsOneDocumentWhitespaceAsideIsRead) {
    using namespace std::string_literals;
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": 1})", true},        {" \n{\"a\": 1}\t\r\n ", true},
        {"{\"a\": 1}\0junk"s, false},  // the parser alone stops at the NUL and reads {"a": 1}
        {"{\"a\": 1}\0"s, false},     {"{\"a\": 1} {}", false},
        {"{\"a\": 1}x", false},       {"", false},
    };
    for (const auto& [text, whole] : cases)
        EXPECT_EQ(!qb::parseDocument(text).is_discarded(), whole) << testing::PrintToString(text);
}

TEST(JsonTextTest, AFileIsReadUpToTheCapAndRefusedPastIt) {
    std::string why;
    EXPECT_FALSE(qb::readJsonFile("/no/such/file.json", why));
    EXPECT_EQ(why, "cannot open the file");
    const std::string path = std::string(QB_BINARY_DIR) + "/json_text_padded.json";
    std::ofstream(path) << "[1]" << std::string(qb::kMaxInputFileBytes - 3, ' ');
    const auto read = qb::readJsonFile(path, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, nlohmann::json::array({1}));
    std::ofstream(path, std::ios::app) << ' ';
    EXPECT_FALSE(qb::readJsonFile(path, why));
    EXPECT_EQ(why, "larger than 33554432 bytes");
    std::filesystem::remove(path);
}

}  // namespace
