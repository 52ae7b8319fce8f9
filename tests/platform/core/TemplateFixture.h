// TemplateFixture: template files written into a scratch assets folder of the test's own and built
// in an engine on that folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "platform/core/LoadContext.h"

class TemplateFixture : public EngineFixture {
  protected:
    TemplateFixture() { std::filesystem::create_directories(root); }

    // Writes the template under root and builds it in a fresh engine on root (kept in `local`);
    // a bad file throws SceneLoadError as the loader does.
    qb::GameObject& buildTemplate(const std::string& file, const std::string& text) {
        std::ofstream(root / file) << text;
        qb::EngineConfig c = config();
        c.assetsRoot = root;
        local = std::make_unique<qb::Engine>(c, prefs, log, trace);
        return local->instantiate(file, nullptr);
    }
    // The loader's error for the template, or "loaded".
    std::string templateError(const std::string& file, const std::string& text) {
        try {
            buildTemplate(file, text);
        } catch (const qb::SceneLoadError& e) {
            return e.what();
        }
        return "loaded";
    }

    // A template "P" whose only component is of `type`, with these fields (JSON members).
    static std::string withComponent(const std::string& type, const std::string& fields) {
        return R"({"name": "P", "components": [{"type": ")" + type + "\", " + fields + "}]}";
    }

    // One folder per test: CTest runs the tests side by side.
    const std::filesystem::path root = [] {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::path(QB_BINARY_DIR) / "template_assets" /
               (std::string(test->test_suite_name()) + "." + test->name());
    }();
    std::unique_ptr<qb::Engine> local;
};
