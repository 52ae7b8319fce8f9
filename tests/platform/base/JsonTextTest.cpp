// JsonText tests: where the depth walk stops and how it names the place.
#include <gtest/gtest.h>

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

}  // namespace
