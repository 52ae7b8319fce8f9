// Walkthrough: replays a level's walkthrough script through the game itself, headless, and reads
// back the state dumps it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

// tests/levels/<name>.json, with @OUT@ standing for the build folder where its dumps go.
// Returns the game's exit status.
inline int replayWalkthrough(const std::string& name, int level) {
    const std::string out = QB_BINARY_DIR;
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/levels/" + name + ".json");
    std::string script((std::istreambuf_iterator<char>(in)), {});
    for (size_t at = script.find("@OUT@"); at != std::string::npos; at = script.find("@OUT@"))
        script.replace(at, 5, out);
    const std::string scriptPath = out + "/" + name + ".json";
    std::ofstream(scriptPath) << script;
    const std::string prefsPath = out + "/" + name + ".sqlite";
    std::remove(prefsPath.c_str());
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + QB_QIMBREL +
                            " --headless --level " + std::to_string(level) + " --prefs " +
                            prefsPath + " --script " + scriptPath + " 2>/dev/null";
    return std::system(cmd.c_str());
}

// A dump the walkthrough wrote into the build folder; null when it is missing or broken.
inline nlohmann::json readDump(const std::string& file) {
    std::ifstream in(std::string(QB_BINARY_DIR) + "/" + file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A field of the first component of that type on the dumped object.
inline nlohmann::json dumpedField(const nlohmann::json& dump, const std::string& object,
                                  const std::string& type, const std::string& field) {
    for (const auto& c : dump["objects"][object]["components"])
        if (c["type"] == type) return c[field];
    return nullptr;
}
