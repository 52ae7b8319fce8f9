// Screen shapes: every level template, drawn offscreen in the level screen on screens from 3:4
// to 9:21, shows its scenery up to every screen edge, with no bar of the camera's clear colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DrawnGame.h"
#include "platform/core/Camera.h"
#include "shell/GameManager.h"

using namespace qb;
namespace fs = std::filesystem;

namespace {

constexpr Color kClear{1, 0, 1, 1};  // a colour no scenery uses
constexpr uint32_t kClearPixel = 0xFF00FF;

struct Shape {
    const char* name;
    PixelSize pixels;  // small screens: the check is the shape, not the detail
};
// The widest and the tallest shapes the levels are drawn for, the common phones between them,
// and 1:2, where the camera fit changes formula.
constexpr Shape kShapes[] = {{"3:4", {180, 240}},  {"2:3", {180, 270}},       {"9:16", {180, 320}},
                             {"1:2", {180, 360}},  {"9:19.5", {180, 390}},    {"9:20", {180, 400}},
                             {"9:21", {180, 420}}, {"9:16 large", {540, 960}}};

std::vector<std::string> levelTemplates() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(DrawnGame::kAssets / "templates"))
        if (e.path().extension() == ".json")
            out.push_back("templates/" + e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The level screen alone (no boot scene, so no splash and no progression) with one template
// built into its level container and drawn once.
class LevelScreen : public DrawnGame {
  public:
    explicit LevelScreen(PixelSize screen) : DrawnGame(screen, {"scenes/main.json"}) {
        engine.loadScene(0);
        frame();
    }
    void build(const std::string& levelTemplate) {
        engine.instantiate(levelTemplate, &engine.find("LevelContainer")->transform());
        frame();  // the level script's start fits the camera
        frame();
        engine.mainCamera()->backgroundColor = kClear;
        renderer.render();
    }
    // Pixels of the four screen edges that show the clear colour.
    int clearEdgePixels() {
        const PixelSize s = device.outputSize();
        int count = 0;
        for (PixelRect edge :
             {PixelRect{0, 0, s.width, 1}, PixelRect{0, s.height - 1, s.width, 1},
              PixelRect{0, 0, 1, s.height}, PixelRect{s.width - 1, 0, 1, s.height}})
            for (uint32_t p : device.readPixels(edge)) count += (p & 0xFFFFFF) == kClearPixel;
        return count;
    }
};

}  // namespace

TEST(ScreenShapesTest, EveryLevelFillsEveryShapeToItsEdges) {
    const std::vector<std::string> templates = levelTemplates();
    ASSERT_GE(templates.size(), 4u);
    for (const std::string& level : templates)
        for (const Shape& shape : kShapes) {
            LevelScreen screen(shape.pixels);
            screen.build(level);
            ASSERT_NE(GameManager::manager, nullptr);
            EXPECT_EQ(screen.clearEdgePixels(), 0)
                << level << " at " << shape.name << " shows the clear colour at the screen edge";
        }
}
