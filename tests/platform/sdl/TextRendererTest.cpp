// SdlTextRenderer: the cache re-renders exactly on change, layout of wrapped and aligned lines,
// fonts.
#include <gtest/gtest.h>

#include <algorithm>

#include "Pixels.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRenderer.h"

namespace qb {
namespace {

// Renders text through SdlTextRenderer into textures of an offscreen device and checks the outcome
// in two ways. Texture handles and renderCount show whether the cache was used, while pixels read
// back from the device show layout and glyphs. Pixel checks go through drawn, which clears the
// device, draws the image at its own size and reads that rectangle back; inkOf reduces the result
// to a count and the outer columns of lit pixels. The fixture builds a new device and renderer for
// each test, so render counts start at zero.
struct Ink {
    int pixels = 0;
    // The start values form an empty range, so the first lit pixel sets both ends. An image with
    // no ink keeps right at -1, below left.
    int left = 1 << 30, right = -1;  // columns of the first and last lit pixel
};

class TextRendererTest : public ::testing::Test {
  protected:
    // A quiet log still collects its lines; the missing font test counts them.
    TextRendererTest() { log.setQuiet(true); }

    // The image drawn 1:1 at the top-left corner over black.
    std::vector<uint32_t> drawn(const TextImage& image) {
        // Without the clear, ink of an image drawn earlier would show through wherever this one is
        // transparent.
        device.clear({0, 0, 0, 1});
        const float w = float(image.size.width), h = float(image.size.height);
        device.drawQuad({image.texture, {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}});
        return device.readPixels({0, 0, image.size.width, image.size.height});
    }
    Ink inkOf(const TextImage& image) {
        const auto frame = drawn(image);
        Ink ink;
        for (size_t i = 0; i < frame.size(); ++i)
            if (pixels::green(frame[i]) > 128) {
                // The pixels come row by row and each row is exactly as wide as the image, so the
                // remainder is the column: at width 600, index 1210 is column 10 of the third row.
                const int column = int(i % size_t(image.size.width));
                ++ink.pixels;
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
            }
        return ink;
    }

    // Declaration order matters from here on: the device needs the log, the renderer needs both,
    // and they are destroyed in reverse.
    Log log;
    SdlRenderDevice device{log, SdlRenderDevice::Mode::Offscreen, {1080, 1920}};
    SdlTextRenderer text{device, log};
};

TEST_F(TextRendererTest, RendersAgainOnlyWhenSomethingThatShowsChanges) {
    const TextStyle style{48, 0, TextAlign::Left, TextLanguage::English};
    const TextImage first = text.render("Level 12", style);
    // Without a real image the handle comparisons below would say nothing about the cache.
    ASSERT_TRUE(first.texture.valid());
    EXPECT_EQ(text.renderCount(), 1);
    EXPECT_EQ(text.render("Level 12", style).texture, first.texture);
    // French and English share a face: the same pixels.
    EXPECT_EQ(text.render("Level 12", {48, 0, TextAlign::Left, TextLanguage::French}).texture,
              first.texture);
    EXPECT_EQ(text.renderCount(), 1);

    struct Change {
        const char* what;
        std::string utf8;
        TextStyle style;
    };
    // Each row must cost a new render. The align row keeps the wrap row's width of 500, so its
    // render comes from the alignment alone.
    const Change changes[] = {
        {"text", "Level 13", style},
        {"size", "Level 12", {40, 0, TextAlign::Left, TextLanguage::English}},
        {"wrap", "Level 12", {48, 500, TextAlign::Left, TextLanguage::English}},
        {"align", "Level 12", {48, 500, TextAlign::Right, TextLanguage::English}},
        {"face", "Level 12", {48, 0, TextAlign::Left, TextLanguage::Korean}},
        {"weight", "Level 12", {48, 0, TextAlign::Left, TextLanguage::English, true}},
    };
    // Starts from the one render made above; six rows take it to 7.
    int renders = 1;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const TextImage changed = text.render(change.utf8, change.style);
        EXPECT_EQ(text.renderCount(), ++renders);
        EXPECT_NE(changed.texture, first.texture);
        EXPECT_EQ(text.render(change.utf8, change.style).texture, changed.texture);
        EXPECT_EQ(text.renderCount(), renders);
    }
}

TEST_F(TextRendererTest, ImagesUnusedForAWhileAreReleased) {
    const TextStyle style;
    const TextImage kept = text.render("kept", style);
    const TextImage dropped = text.render("dropped", style);
    // Runs kIdleFrames + 1 frames, one past the limit. Asking for "kept" in each frame keeps it in
    // use, while "dropped" was last used before the first frame.
    for (uint64_t frame = 0; frame <= SdlTextRenderer::kIdleFrames; ++frame) {
        text.render("kept", style);
        text.endFrame();
    }
    EXPECT_EQ(device.textureSize(kept.texture), kept.size);
    // The device reports an empty size for a texture that has been released.
    EXPECT_EQ(device.textureSize(dropped.texture), (PixelSize{}));
    // Still the two renders from before the loop: every request inside it was met from the cache.
    EXPECT_EQ(text.renderCount(), 2);
    EXPECT_TRUE(text.render("dropped", style).texture.valid());
    EXPECT_EQ(text.renderCount(), 3);
}

TEST_F(TextRendererTest, WrapsLongLinesAndAlignsThemInTheWrapWidth) {
    const TextImage oneLine = text.render("Hi", {48, 600, TextAlign::Left});
    const TextImage wrapped =
        text.render("a sentence long enough to need several lines", {48, 600, TextAlign::Left});
    const TextImage twoLines = text.render("first\nsecond", {48, 0, TextAlign::Left});
    // The image takes the full wrap width, not that of its longest line, which leaves room for
    // alignment.
    EXPECT_EQ(wrapped.size.width, 600);
    EXPECT_GE(wrapped.size.height, 2 * oneLine.size.height);
    // A wrap width of 0 does not stop an explicit newline from starting a new line.
    EXPECT_GE(twoLines.size.height, 2 * text.render("first", {48}).size.height);

    const Ink left = inkOf(oneLine);
    const Ink centre = inkOf(text.render("Hi", {48, 600, TextAlign::Center}));
    const Ink right = inkOf(text.render("Hi", {48, 600, TextAlign::Right}));
    EXPECT_LT(left.left, 20);
    // The middle of the ink should sit near 600 / 2 = 300; the tolerance leaves room for uneven
    // space around the glyphs.
    EXPECT_NEAR((centre.left + centre.right) / 2, 300, 20);
    EXPECT_GT(right.right, 580);
    // Equal counts show that alignment moves the glyphs without drawing them differently.
    EXPECT_EQ(left.pixels, right.pixels);
}

TEST_F(TextRendererTest, EveryLanguageRendersWithTheKoreanFaceForKorean) {
    struct Sample {
        TextLanguage language;
        const char* utf8;
    };
    const Sample samples[] = {
        {TextLanguage::English, "Well done! Next level"},
        {TextLanguage::Korean, "잘했어요! 다음 단계로"},
        {TextLanguage::French, "Bien joué ! Niveau suivant, ça et là"},
        {TextLanguage::Spanish, "¡Muy bien! ¿Siguiente nivel? Añadir"},
        {TextLanguage::Vietnamese, "Làm tốt lắm! Cấp độ tiếp theo"},
        {TextLanguage::Italian, "Ben fatto! Livello successivo, perché"},
        {TextLanguage::Japanese, "よくできました！次のレベル"},
        {TextLanguage::German, "Gut gemacht! Nächste Stufe, Größe"},
    };
    // The samples are stacked on one background and saved before the comparisons further down,
    // because drawn clears the device.
    device.clear({0.1f, 0.1f, 0.2f, 1});
    float y = 20;
    for (const Sample& sample : samples) {
        const TextImage image = text.render(sample.utf8, {56, 0, TextAlign::Left, sample.language});
        ASSERT_TRUE(image.texture.valid()) << sample.utf8;
        const float w = float(image.size.width), h = float(image.size.height);
        device.drawQuad({image.texture,
                         {Vec2{20, y}, Vec2{20 + w, y}, Vec2{20 + w, y + h}, Vec2{20, y + h}},
                         {},
                         {1, 0.9f, 0.3f, 1}});
        y += h + 10;
    }
    // Kept for a look: build dir / text-languages.png.
    EXPECT_TRUE(device.savePng(QB_BINARY_DIR "/text-languages.png"));

    // The Korean and Japanese faces draw this Han character differently.
    const TextStyle japanese{96, 0, TextAlign::Left, TextLanguage::Japanese};
    const TextStyle korean{96, 0, TextAlign::Left, TextLanguage::Korean};
    // Rules out a blank Japanese image, which would also differ from the Korean one.
    EXPECT_GT(inkOf(text.render("半", japanese)).pixels, 0);
    EXPECT_NE(drawn(text.render("半", japanese)), drawn(text.render("半", korean)));
    // German text with a Han character gets the same glyph as Japanese, so only Korean switches to
    // the other face here.
    EXPECT_EQ(drawn(text.render("半", japanese)),
              drawn(text.render("半", {96, 0, TextAlign::Left, TextLanguage::German})));
}

TEST_F(TextRendererTest, MissingFontOrEmptyTextGivesNoImage) {
    SdlTextRenderer noFont(device, log, "No Such Family");
    EXPECT_FALSE(noFont.render("Hello", {}).texture.valid());
    EXPECT_FALSE(noFont.render("Again", {}).texture.valid());
    // Two failed renders leave a single line, so a missing face is reported once and not on each
    // request.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("No Such Family JP") != std::string::npos;
                            }),
              1);
    EXPECT_FALSE(text.render("", {}).texture.valid());
    // Empty text is turned away before it counts as a render, even though this renderer has its
    // font.
    EXPECT_EQ(text.renderCount(), 0);
}

}  // namespace
}  // namespace qb
