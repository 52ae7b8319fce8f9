// Graphics tests: the picture cache's budget and pictures prepared ahead, on the offscreen device.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"

using namespace qb;

class GraphicsTest : public RenderFixture {};

// Over its budget the picture cache lets go of the least recently drawn textures, never of one
// drawn in the frame being ended; a released picture is made again when it is drawn again.
TEST_F(GraphicsTest, PictureCacheReleasesTheLeastRecentlyDrawnOverItsBudget) {
    const size_t red = 200 * 200 * 4, disc = 100 * 100 * 4;
    Graphics small(device, &text, std::string(QB_SOURCE_DIR) + "/tests/platform/render/data", red);
    const Sprite redSprite{"red.svg"}, discSprite{"disc.svg"};
    const TextureId first = small.texture(redSprite, 1);
    small.endFrame();  // within the budget: kept
    EXPECT_EQ(device.textureSize(first), (PixelSize{200, 200}));

    const TextureId second = small.texture(discSprite, 1);
    small.endFrame();  // over it: the red square, not drawn in this frame, goes
    EXPECT_EQ(device.textureSize(first), PixelSize{});
    EXPECT_EQ(device.textureSize(second), (PixelSize{100, 100}));
    EXPECT_EQ(small.cachedBytes(), disc);

    // Both drawn in one frame: over the budget, but nothing on screen is released.
    const TextureId again = small.texture(redSprite, 1);
    EXPECT_EQ(small.texture(discSprite, 1), second);
    small.endFrame();
    EXPECT_EQ(device.textureSize(again), (PixelSize{200, 200}));
    EXPECT_EQ(small.cachedBytes(), red + disc);
}

// The pictures a template names, directly or through a file it names (a skeleton), are decoded
// ahead at the world's density: drawing them then takes the decoded pixels instead of loading the
// file, and gives the same picture. Other sizes load as before.
TEST_F(GraphicsTest, PreparedPicturesAreTheOnesLaterDrawnAtTheWorldDensity) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qb-prepare-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const std::filesystem::path data = std::string(QB_SOURCE_DIR) + "/tests/platform/render/data";
    for (const char* file : {"red.svg", "disc.svg"})
        std::filesystem::copy_file(data / file, root / file,
                                   std::filesystem::copy_options::overwrite_existing);
    std::ofstream(root / "level.json")
        << R"({"objects": [{"components": [{"sprite": "red.svg"}, {"skeleton": "body.json"}]}]})";
    std::ofstream(root / "body.json") << R"({"parts": [{"sprite": "disc.svg"}]})";

    Graphics prepared(device, &text, root);
    prepared.setWorldPixelsPerUnit(50);  // file sprites have 100 pixels a unit: half size
    prepared.prepare("level.json");
    for (const char* file : {"red.svg", "disc.svg"}) {
        SCOPED_TRACE(file);
        const TextureId drawn = prepared.texture(Sprite{file}, 0.5f);
        const PixelSize size = device.textureSize(drawn);
        const TextureId loaded = device.loadTexture((root / file).string(), size.width, 0);
        EXPECT_NE(drawn, loaded);  // not the device's load of the file
        EXPECT_EQ(device.textureSize(loaded), size);
        auto drawnPixels = [&](TextureId texture) {
            device.clear({0, 0, 0, 1});
            device.drawQuad(
                {texture,
                 {Vec2{0, 0}, Vec2{float(size.width), 0},
                  Vec2{float(size.width), float(size.height)}, Vec2{0, float(size.height)}},
                 {},
                 {}});
            return device.readPixels({0, 0, size.width, size.height});
        };
        EXPECT_EQ(drawnPixels(drawn), drawnPixels(loaded));
        // Another size is not prepared: it is the device's load.
        const TextureId full = prepared.texture(Sprite{file}, 1.0f);
        EXPECT_EQ(full,
                  device.loadTexture((root / file).string(), device.textureSize(full).width, 0));
    }
    std::filesystem::remove_all(root);
}
