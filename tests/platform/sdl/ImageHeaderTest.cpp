// ImageHeader and NullRenderDevice: native sizes from headers, and sizes the null device reports.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/device/ImageHeader.h"
#include "platform/device/NullRenderDevice.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace qb {
namespace {

using namespace std::string_literals;

const std::string kData = QB_SOURCE_DIR "/tests/platform/sdl/data/";

std::string bigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return out;
}

std::string jpegSegment(uint8_t marker, const std::string& body) {
    return "\xFF"s + static_cast<char>(marker) + bigEndian(uint32_t(body.size() + 2), 2) + body;
}

std::string jpegFrame(uint8_t marker, int width, int height) {
    return jpegSegment(marker, "\x08"s + bigEndian(height, 2) + bigEndian(width, 2) + "\x03" +
                                   std::string(9, '\x11'));
}

TEST(ImageHeaderTest, SizesFromPngJpegAndSvgHeaders) {
    const std::string png = "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + bigEndian(640, 4) +
                            bigEndian(480, 4) + "\x08\x06";
    const std::string jpegStart = "\xFF\xD8"s + jpegSegment(0xE0, "JFIF\0" + std::string(9, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<PixelSize> size;
    };
    const Case cases[] = {
        {"png", png, PixelSize{640, 480}},
        {"jpeg baseline", jpegStart + jpegFrame(0xC0, 1024, 768), PixelSize{1024, 768}},
        {"jpeg progressive after tables",
         jpegStart + jpegSegment(0xC4, std::string(30, '\0')) + jpegFrame(0xC2, 300, 200),
         PixelSize{300, 200}},
        {"jpeg without a frame", jpegStart + jpegSegment(0xC4, std::string(30, '\0')), {}},
        {"svg pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)",
         PixelSize{100, 50}},
        {"svg fractions round up", R"(<svg width="10.5px" height='20.2'>)", PixelSize{11, 21}},
        {"svg physical units", R"(<svg width="1in" height="72pt">)", PixelSize{96, 96}},
        {"svg metric units", R"(<svg width="25.4mm" height="2.54cm">)", PixelSize{96, 96}},
        {"svg viewBox only", R"(<svg viewBox="0 0 80 40">)", PixelSize{80, 40}},
        {"svg viewBox with commas", R"(<svg viewBox="0,0,80,40" height="20">)", PixelSize{80, 20}},
        {"svg percent falls back to viewBox",
         R"(<svg width="100%" height="100%" viewBox="0 0 8 4">)", PixelSize{8, 4}},
        {"svg other attributes ending in width", R"(<svg stroke-width="3" width="7" height="9">)",
         PixelSize{7, 9}},
        {"svg after prolog and comment",
         "<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n<svg height=\"5\" width=\"6\">",
         PixelSize{6, 5}},
        {"svg without any size", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", {}},
        {"not an image", "hello", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = ImageHeader::parse(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(*size, *c.size);
        }
    }
}

TEST(ImageHeaderTest, FilesOnDiskAndMissingOnes) {
    EXPECT_EQ(ImageHeader::read(kData + "gradient.svg"), (PixelSize{100, 50}));
    EXPECT_EQ(ImageHeader::read(kData + "quadrants.svg"), (PixelSize{80, 40}));
    EXPECT_FALSE(ImageHeader::read(kData + "missing.png"));
}

TEST(NullRenderDeviceTest, ReportsTheSizesTheRealDeviceRasterisesAt) {
    Log log;
    log.setQuiet(true);
    NullRenderDevice null(log);
    SdlRenderDevice real(log, SdlRenderDevice::Mode::Offscreen, {64, 64});
    struct Request {
        std::string path;
        int width, height;
    };
    const Request requests[] = {
        {kData + "gradient.svg", 200, 0}, {kData + "gradient.svg", 50, 50},
        {kData + "gradient.svg", 0, 0},   {kData + "gradient.svg", 0, 25},
        {kData + "gradient.svg", 33, 0},  {kData + "quadrants.svg", 160, 80},
        {kData + "ring.svg", 7, 300}};
    for (const Request& r : requests) {
        SCOPED_TRACE(r.path + " " + std::to_string(r.width) + "x" + std::to_string(r.height));
        const TextureId id = null.loadTexture(r.path, r.width, r.height);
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
