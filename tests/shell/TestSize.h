// TestSize: how much a randomised test does and from which seed, set by hand through environment
// variables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The positive whole number in the variable, or byDefault when it is unset; anything else in it
// fails the test.
inline int numberFromEnvironment(const char* name, int byDefault) {
    const char* text = std::getenv(name);
    if (!text || !*text) return byDefault;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end || value < 1 || value > 1000000) {
        ADD_FAILURE() << name << " must be a whole number from 1 to 1000000, not " << text;
        return byDefault;
    }
    return static_cast<int>(value);
}
