// ImageHeader: native sizes from PNG, JPEG and SVG headers, in memory and on disk.
#include <gtest/gtest.h>

#include "platform/device/ImageHeader.h"

namespace qb {
namespace {

using namespace std::string_literals;

// Checks that native sizes can be read from header bytes alone. Small helpers assemble PNG and
// JPEG beginnings byte by byte, while the SVG cases are plain text. A table pairs each input with
// its size, or with none where no size can be found, and a second test reads files from the data
// folder, one of them absent.
const std::string kData = QB_SOURCE_DIR "/tests/platform/sdl/data/";

// Emits the most significant byte first and keeps only the lowest `bytes` bytes, so 640 in four
// gives 00 00 02 80.
std::string bigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return out;
}

// The length field counts its own two bytes but not the marker, so a body of 30 is announced as
// 32.
std::string jpegSegment(uint8_t marker, const std::string& body) {
    return "\xFF"s + static_cast<char>(marker) + bigEndian(uint32_t(body.size() + 2), 2) + body;
}

// Height precedes width in a frame header; a swapped pair would show, since the cases are not
// square.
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
    // Expected SVG sizes are whole pixels at 96 per inch: 25.4mm is one inch, so 96. A missing
    // side comes from the viewBox as it stands, unscaled: height 20 with a viewBox of 80 x 40
    // gives 80 x 20.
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
        // Stops before the dereferences below when only one side has a size.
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

}  // namespace
}  // namespace qb
