// Animation drawn on the offscreen device: part order and flip on screen, and the shipped
// skeletons and clips read cleanly, name existing pictures and draw in every animation.
// With QB_ANIM_SHOTS set to a folder, the characters' frames are saved there as PNGs to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/anim/AnimationFiles.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/storage/MemoryPrefs.h"

using namespace qb;
namespace fs = std::filesystem;

namespace {

const fs::path kSource = QB_SOURCE_DIR;
constexpr PixelSize kScreen{1200, 900};

// An engine drawing through the offscreen device, with its assets under `root`.
class Stage {
  public:
    Stage(const fs::path& root, std::vector<std::string> scenes)
        : device(log, SdlRenderDevice::Mode::Offscreen, kScreen),
          engine(config(root, std::move(scenes)), prefs, log, trace),
          graphics(device, nullptr, root),
          renderer(engine, graphics) {
        log.setQuiet(true);
        engine.setService<Graphics>(&graphics);
    }
    static EngineConfig config(const fs::path& root, std::vector<std::string> scenes) {
        EngineConfig c;
        c.assetsRoot = root;
        c.scenes = std::move(scenes);
        c.screenSize = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
        return c;
    }
    uint32_t pixelAt(Vec2 world) {
        const Vec2 s = engine.mainCamera()->worldToScreenPoint({world.x, world.y, 0});
        return device.readPixels({static_cast<int>(s.x), static_cast<int>(s.y), 1, 1})[0] &
               0xFFFFFF;
    }

    Log log;
    Trace trace;
    MemoryPrefs prefs;
    SdlRenderDevice device;
    Engine engine;
    Graphics graphics;
    FrameRenderer renderer;
};

std::vector<fs::path> jsonFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(AnimationDrawTest, PartsDrawInTheirOrderAndFlipOnScreen) {
    Stage stage(kSource / "tests/platform/anim/data", {});
    GameObject& cam = stage.engine.createObject("Camera");
    cam.transform().setLocalPosition({0, 0, -10});
    cam.addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    auto* s =
        stage.engine.instantiate("puppet_template.json", nullptr).getComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    stage.renderer.render();
    // The body (order 0, red) is a unit square at the origin. The arm (order 1, green, two units
    // tall) overlaps its right half and is drawn over it; the cape (order -1, blue), listed last,
    // overlaps its left half and is drawn under it.
    // Flipped, the same colours show mirrored about the character's axis.
    struct Probe {
        float x;
        uint32_t colour;
    };
    const Probe probes[] = {{0.25f, 0x00FF00u},
                            {0.8f, 0x00FF00u},
                            {-0.3f, 0xFF0000u},
                            {-0.8f, 0x0000FFu},
                            {-1.5f, 0x000000u}};
    for (bool flip : {false, true}) {
        s->setFlipX(flip);
        stage.renderer.render();
        for (const Probe& p : probes)
            EXPECT_EQ(stage.pixelAt({flip ? -p.x : p.x, 0}), p.colour)
                << "x " << p.x << (flip ? " flipped" : "");
    }
}

TEST(AnimationDrawTest, ShippedSkeletonsAndClipsReadCleanlyAndNameExistingPictures) {
    const fs::path assets = kSource / "assets";
    std::string error;
    for (const fs::path& file : jsonFiles(assets / "skeletons")) {
        SCOPED_TRACE(file.string());
        const Skeleton* skeleton = AnimationFiles::skeleton(file, error);
        ASSERT_NE(skeleton, nullptr) << error;
        std::set<std::string> pictures;
        for (const Skeleton::Part& part : skeleton->parts) pictures.insert(part.setup.sprite);
        for (const auto& [name, clip] : skeleton->animations) {
            EXPECT_GT(clip.duration, 0) << name;
            for (const auto& [target, tracks] : clip.tracks)
                for (const auto& key : tracks.sprite.keys()) pictures.insert(key.value);
        }
        pictures.erase("");
        for (const std::string& picture : pictures)
            EXPECT_TRUE(fs::exists(assets / picture)) << picture;
    }
    for (const fs::path& file : jsonFiles(assets / "clips"))
        EXPECT_NE(AnimationFiles::clip(file, error), nullptr) << error;
}

TEST(AnimationDrawTest, TheShippedCharactersDrawInEveryAnimation) {
    Stage stage(kSource / "assets", {"../tests/platform/anim/data/characters_scene.json"});
    stage.engine.loadScene(0);
    stage.engine.frame(0);
    stage.renderer.render();
    const uint32_t background = stage.pixelAt({-3.2f, 2.4f});  // the top-left corner
    const char* shots = std::getenv("QB_ANIM_SHOTS");
    for (const char* name : {"Boy", "Girl"}) {
        auto* character = stage.engine.find(name)->getComponent<SkeletonAnimation>();
        ASSERT_NE(character, nullptr);
        std::string error;
        const Skeleton* skeleton = AnimationFiles::skeleton(
            stage.engine.assetPath(name == std::string("Boy") ? "skeletons/boy.json"
                                                              : "skeletons/girl.json"),
            error);
        ASSERT_NE(skeleton, nullptr) << error;
        for (const auto& [animation, clip] : skeleton->animations) {
            character->setAnimation(animation, false);
            const int steps = 4;
            for (int i = 0; i <= steps; ++i) {
                if (i > 0) stage.engine.frame(clip.duration / steps);
                stage.renderer.render();
                // Something of the character covers the middle of its body.
                const Vec3 at = character->transform().position();
                EXPECT_NE(stage.pixelAt({at.x, at.y + 1.5f}), background)
                    << name << " " << animation << " at step " << i;
                if (shots)
                    stage.device.savePng((fs::path(shots) / (std::string(name) + "_" + animation +
                                                             "_" + std::to_string(i) + ".png"))
                                             .string());
            }
        }
    }
    EXPECT_TRUE(stage.log.lines().empty()) << stage.log.lines().front();
}
