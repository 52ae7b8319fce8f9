// Walkthrough: replays a level's walkthrough script through the game itself, headless, and reads
// back the state dumps it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

// tests/levels/<name>.json, with @OUT@ standing for the build folder where its dumps go. Every
// file the script writes is removed first, so a dump left by an earlier run cannot pass for one
// of this run. Returns the game's exit status.
inline int replayWalkthrough(const std::string& name, int level) {
    const std::string out = QB_BINARY_DIR;
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/levels/" + name + ".json");
    std::string script((std::istreambuf_iterator<char>(in)), {});
    for (size_t at = script.find("@OUT@"); at != std::string::npos; at = script.find("@OUT@"))
        script.replace(at, 5, out);
    const nlohmann::json parsed = nlohmann::json::parse(script, nullptr, false);
    if (parsed.is_object() && parsed.contains("events") && parsed["events"].is_array())
        for (const auto& event : parsed["events"])
            if (event.is_object() && event.contains("path") && event["path"].is_string())
                std::filesystem::remove(event["path"].get<std::string>());
    const std::string stem = out + "/" + std::filesystem::path(name).filename().string();
    std::ofstream(stem + ".json") << script;
    std::filesystem::remove(stem + ".sqlite");
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + QB_QIMBREL +
                            " --headless --level " + std::to_string(level) + " --prefs " + stem +
                            ".sqlite --script " + stem + ".json 2>/dev/null";
    return std::system(cmd.c_str());
}

// A dump the walkthrough wrote into the build folder; null when it is missing or broken.
inline nlohmann::json readDump(const std::string& file) {
    std::ifstream in(std::string(QB_BINARY_DIR) + "/" + file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A field of the first component of that type on the dumped object; null when there is none.
inline nlohmann::json dumpedField(const nlohmann::json& dump, const std::string& object,
                                  const std::string& type, const std::string& field) {
    if (!dump.contains("objects") || !dump["objects"].contains(object)) return nullptr;
    for (const auto& c : dump["objects"][object].value("components", nlohmann::json::array()))
        if (c.value("type", "") == type) return c.value(field, nlohmann::json());
    return nullptr;
}

// Plays levelN_walkthrough, which solves level n, dumps levelN_win.json with the win panel up,
// presses Next and dumps levelN_next.json. Checks the win panel and the next stored level, and
// returns the win dump for the level's own checks (null when it was not written).
inline nlohmann::json walkThroughLevel(int n) {
    const std::string level = "level" + std::to_string(n);
    EXPECT_EQ(replayWalkthrough(level + "_walkthrough", n), 0);
    nlohmann::json win = readDump(level + "_win.json");
    if (!win.is_object()) {
        ADD_FAILURE() << level << "_win.json was not written";
        return nullptr;
    }
    EXPECT_EQ(win["objects"]["Canvas/WinsubPanel"]["activeInHierarchy"], true);
    EXPECT_EQ(readDump(level + "_next.json")["settings"]["Current Levels"], n + 1);
    return win;
}
