// Graphics tests: the picture cache's budget, on the offscreen device.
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
