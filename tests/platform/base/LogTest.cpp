// Log tests: which lines reach the terminal, and secrets masked everywhere.
#include <gtest/gtest.h>

#include "platform/base/Log.h"

// Sends one line through write() and one through detail(): only the first reaches stderr, while
// lines() keeps both in order, each with the registered secret replaced by ***.
TEST(LogTest, DetailLinesStayOffTheTerminalAndSecretsAreMaskedInEveryLine) {
    qb::Log log;
    log.addSecret("plumvakes");
    testing::internal::CaptureStderr();
    log.write("Fetched with plumvakes");
    log.detail("{\"inter\": [\"plumvakes\"]}");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "Fetched with ***\n");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Fetched with ***", "{\"inter\": [\"***\"]}"}));
}
