// NullRenderDevice: the sizes, textures and pixels it reports are those the real device would
// rasterise at, without drawing.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/device/NullRenderDevice.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace qb {
namespace {

// Puts the same file requests to a null device and a real offscreen one and compares the texture
// and pixel sizes they report. The real device serves as the reference, so no expected sizes are
// written out for these requests. Missing files and direct queries are then checked on the null
// device alone.
const std::string kData = QB_SOURCE_DIR "/tests/platform/sdl/data/";

TEST(NullRenderDeviceTest, ReportsTheSizesTheRealDeviceRasterisesAt) {
    Log log;
    log.setQuiet(true);
    NullRenderDevice null(log);
    SdlRenderDevice real(log, SdlRenderDevice::Mode::Offscreen, {64, 64});
    struct Request {
        std::string path;
        int width, height;
    };
    // A zero side is left for the device to work out. The gradient is 100 x 50, so a width of 33
    // gives a height of 16.5, where both devices must round alike.
    const Request requests[] = {
        {kData + "gradient.svg", 200, 0}, {kData + "gradient.svg", 50, 50},
        {kData + "gradient.svg", 0, 0},   {kData + "gradient.svg", 0, 25},
        {kData + "gradient.svg", 33, 0},  {kData + "quadrants.svg", 160, 80},
        {kData + "ring.svg", 7, 300}};
    for (const Request& r : requests) {
        SCOPED_TRACE(r.path + " " + std::to_string(r.width) + "x" + std::to_string(r.height));
        const TextureId id = null.loadTexture(r.path, r.width, r.height);
        // Asking again for the same path and size must return the same id, not a second texture.
        EXPECT_EQ(null.loadTexture(r.path, r.width, r.height), id);
        EXPECT_EQ(null.textureSize(id),
                  real.textureSize(real.loadTexture(r.path, r.width, r.height)));
        const auto pixels = null.loadPixels(r.path, r.width, r.height);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->size, real.loadPixels(r.path, r.width, r.height)->size);
        EXPECT_EQ(pixels->pixels.size(), size_t(pixels->size.width) * pixels->size.height);
        EXPECT_EQ(pixels->pixels.front(), 0xFFFFFFFFu) << "a plain opaque rectangle";
    }
    EXPECT_FALSE(null.loadPixels(kData + "missing.svg"));
    EXPECT_FALSE(null.loadTexture(kData + "missing.svg").valid());
    EXPECT_EQ(null.imageSize(kData + "ring.svg"), (PixelSize{100, 100}));
    EXPECT_EQ(null.textureSize(null.createTexture(30, 20)), (PixelSize{30, 20}));
    EXPECT_EQ(null.readPixels({0, 0, 3, 2}).size(), 6u);
}

}  // namespace
}  // namespace qb
