// EngineFixture: an engine on in-memory settings with a recorded trace, stepping 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/storage/MemoryPrefs.h"

// Gives a test an engine on in-memory preferences with a quiet log and a recording trace, driven
// by hand through frames().
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() : engine(config(), prefs, log, trace) {
        log.setQuiet(true);
        trace.setRecording(true);
    }
    static qb::EngineConfig config() {
        qb::EngineConfig c;
        c.assetsRoot = std::string(QB_SOURCE_DIR) + "/tests/platform/core/data";
        c.scenes = {"scene_a.json", "scene_b.json"};
        return c;
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    qb::MemoryPrefs prefs;
    qb::Log log;
    qb::Trace trace;
    // Declared last because it is built from the three members above; being destroyed first, it
    // can still use them while shutting down.
    qb::Engine engine;
};
