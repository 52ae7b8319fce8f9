// AppOptions tests: the stored level a command line may set.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/AppOptions.h"
#include "platform/core/StoredLevel.h"

namespace qb {
namespace {

// Runs each value through AppOptions::parse as a --level argument. An accepted value must come
// back as the level, and a refused one must throw OptionsError with the expected fragment in its
// message.
TEST(AppOptionsLevel, TakesWholeNumbersUpToTheMaximumAndSaysWhatIsWrongWithTheRest) {
    struct Case {
        std::string value;
        int level;            // when accepted
        const char* refusal;  // a fragment of the message, when refused
    };
    const std::string max = std::to_string(kMaxStoredLevel);
    // The maximum and the maximum plus one pin the boundary from both sides.
    const Case cases[] = {
        {"1", 1, nullptr},
        {"12", 12, nullptr},
        {max, kMaxStoredLevel, nullptr},
        {std::to_string(kMaxStoredLevel + 1), 0, "too large"},
        {"2147483647", 0, "too large"},
        {"99999999999", 0, "too large"},
        {"1e300", 0, "too large"},
        {"inf", 0, "too large"},
        {"0", 0, "whole number"},
        {"-3", 0, "whole number"},
        {"2.5", 0, "whole number"},
        {"nan", 0, "whole number"},
        {"seven", 0, "not a number"},
    };
    for (const Case& c : cases) {
        const char* argv[] = {"qimbrel", "--level", c.value.c_str()};
        try {
            const AppOptions o = AppOptions::parse(3, argv);
            // Reached only when parse() returned, so a case that expects a refusal fails here.
            EXPECT_EQ(c.refusal, nullptr) << c.value << " accepted";
            EXPECT_EQ(o.level, c.level) << c.value;
        } catch (const OptionsError& e) {
            // Must be an ASSERT: it leaves the test before a null refusal is used as a string
            // below.
            ASSERT_NE(c.refusal, nullptr) << c.value << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos)
                << c.value << ": " << e.what();
            // A "too large" message must also contain the limit, so the user learns which values
            // fit.
            if (std::string(c.refusal) == "too large")
                EXPECT_NE(std::string(e.what()).find(max), std::string::npos)
                    << "names the maximum: " << e.what();
        }
    }
}

}  // namespace
}  // namespace qb
