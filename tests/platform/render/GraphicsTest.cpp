// Graphics tests: the picture cache's budget and pictures prepared ahead, on the offscreen device.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"

using namespace qb;

class GraphicsTest : public RenderFixture {
  protected:
    // A folder holding the test pictures and these template files.
    std::filesystem::path templates(
        std::initializer_list<std::pair<const char*, const char*>> files) {
        root_ =
            std::filesystem::temp_directory_path() / ("qb-graphics-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        const std::filesystem::path data =
            std::string(QB_SOURCE_DIR) + "/tests/platform/render/data";
        for (const char* file : {"red.svg", "disc.svg"})
            std::filesystem::copy_file(data / file, root_ / file,
                                       std::filesystem::copy_options::overwrite_existing);
        for (const auto& [name, text] : files) std::ofstream(root_ / name) << text;
        return root_;
    }
    void TearDown() override {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

  private:
    std::filesystem::path root_;
};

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
    const std::filesystem::path root = templates(
        {{"level.json",
          R"({"objects": [{"components": [{"sprite": "red.svg"}, {"skeleton": "body.json"}]}]})"},
         {"body.json", R"({"parts": [{"sprite": "disc.svg"}]})"}});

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
}

// A benchmark gives preparation the time between frames: the wait ends at its deadline while the
// pictures are still decoding, else only once they are all decoded.
TEST_F(GraphicsTest, WaitingForPreparedPicturesEndsAtTheDeadlineOrOnceTheyAreDecoded) {
    class HeldDecoding : public SdlRenderDevice {
      public:
        using SdlRenderDevice::SdlRenderDevice;
        std::optional<PixelImage> decodePixels(const std::string& path, int width,
                                               int height) const override {
            go.wait(false);
            std::optional<PixelImage> pixels = SdlRenderDevice::decodePixels(path, width, height);
            ++decoded;
            return pixels;
        }
        mutable std::atomic<bool> go = false;
        mutable std::atomic<int> decoded = 0;
    } held(log, SdlRenderDevice::Mode::Offscreen, kScreen);
    const std::filesystem::path root = templates(
        {{"level.json",
          R"({"objects": [{"components": [{"sprite": "red.svg"}, {"sprite": "disc.svg"}]}]})"}});
    Graphics prepared(held, nullptr, root);
    prepared.setWorldPixelsPerUnit(50);
    prepared.prepare("level.json");
    prepared.waitForPrepared(std::chrono::steady_clock::now());
    EXPECT_EQ(held.decoded, 0);
    held.go = true;
    held.go.notify_all();
    prepared.waitForPrepared(std::chrono::steady_clock::now() + std::chrono::minutes(1));
    EXPECT_EQ(held.decoded, 2);
}

// An erase surface takes the pixels prepared for its picture instead of decoding the file again in
// the level's first frame; they are its own then, so drawing the picture later loads it.
TEST_F(GraphicsTest, PixelsTakeThePreparedDecodingOfTheirWidth) {
    const std::filesystem::path root =
        templates({{"level.json", R"({"objects": [{"components": [{"sprite": "red.svg"}]}]})"}});
    Graphics prepared(device, &text, root);
    prepared.setWorldPixelsPerUnit(50);
    prepared.prepare("level.json");
    const std::string file = (root / "red.svg").string();
    const std::optional<PixelImage> taken = prepared.pixels(Sprite{"red.svg"}, 100);
    ASSERT_TRUE(taken.has_value());
    const std::optional<PixelImage> loaded = device.loadPixels(file, 100, 0);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(taken->size, loaded->size);
    EXPECT_EQ(taken->pixels, loaded->pixels);
    EXPECT_EQ(prepared.texture(Sprite{"red.svg"}, 0.5f), device.loadTexture(file, 100, 0))
        << "the prepared decoding was taken";
    EXPECT_FALSE(prepared.pixels(Sprite{"missing.svg"}, 100).has_value());
}

// An erase surface's sprite is drawn once before the surface is built: with its pixels kept, the
// decoding prepared for it is both that first texture and the surface's pixels; without, the
// pixels are the file decoded again.
TEST_F(GraphicsTest, PixelsKeptForASpriteComeFromTheDecodingItsFirstDrawTook) {
    class CountedLoads : public SdlRenderDevice {
      public:
        using SdlRenderDevice::SdlRenderDevice;
        std::optional<PixelImage> loadPixels(const std::string& path, int width,
                                             int height) override {
            ++loads;
            return SdlRenderDevice::loadPixels(path, width, height);
        }
        int loads = 0;
    };
    const std::filesystem::path root =
        templates({{"level.json", R"({"objects": [{"components": [{"sprite": "red.svg"}]}]})"}});
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        CountedLoads counted(log, SdlRenderDevice::Mode::Offscreen, kScreen);
        Graphics prepared(counted, nullptr, root);
        prepared.setWorldPixelsPerUnit(50);
        if (kept) prepared.keepPixelsFor(Sprite{"red.svg"});
        prepared.prepare("level.json");
        const TextureId drawn = prepared.texture(Sprite{"red.svg"}, 0.5f);
        EXPECT_EQ(counted.textureSize(drawn), (PixelSize{100, 100}));
        const std::optional<PixelImage> pixels = prepared.pixels(Sprite{"red.svg"}, 100);
        ASSERT_TRUE(pixels.has_value());
        EXPECT_EQ(pixels->size, (PixelSize{100, 100}));
        EXPECT_EQ(counted.loads, kept ? 0 : 1);
    }
}

// A level left gives back the textures of the pictures only it names, drawn or not, as soon as the
// next level is shown; a picture the next level names too is kept, and so is one drawn in the
// frame under way.
TEST_F(GraphicsTest, ShowingTheNextLevelReleasesThePicturesOnlyTheLeftOneNames) {
    const std::filesystem::path root =
        templates({{"one.json", R"({"a": "red.svg", "b": {"c": "disc.svg"}})"},
                   {"two.json", R"({"a": ["disc.svg"]})"},
                   {"three.json", R"({"a": "red.svg"})"}});
    Graphics graphics(device, &text, root);  // the budget holds everything
    graphics.show("one.json");
    const TextureId red = graphics.texture(Sprite{"red.svg"}, 1);
    const TextureId disc = graphics.texture(Sprite{"disc.svg"}, 1);
    graphics.endFrame();

    graphics.show("two.json");
    EXPECT_EQ(device.textureSize(red), PixelSize{});
    EXPECT_EQ(graphics.texture(Sprite{"disc.svg"}, 1), disc);
    EXPECT_EQ(graphics.cachedBytes(), size_t(100 * 100 * 4));

    // Drawn in this frame (it is on screen), the disc stays until a later level is shown.
    graphics.show("three.json");
    EXPECT_EQ(device.textureSize(disc), (PixelSize{100, 100}));
    graphics.endFrame();
    graphics.show("one.json");
    graphics.show("three.json");
    EXPECT_EQ(device.textureSize(disc), PixelSize{});
    EXPECT_EQ(graphics.cachedBytes(), 0u);
}

// A picture written ahead is read instead of rasterised while the SVG it was made of is unchanged;
// once the SVG changes, the picture is rasterised again.
TEST_F(GraphicsTest, PrerenderedPicturesAreReadWhileWholeAndTheirSvgIsUnchanged) {
    const std::filesystem::path root = templates({}), pictures = root / "pictures";
    Graphics writer(device, &text, root);
    writer.texture(Sprite{"red.svg"}, 0.5f);
    ASSERT_TRUE(writer.writePictures(pictures));
    // The written pixels painted green, so that a read picture shows apart from a rasterised one.
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures))
        if (entry.is_regular_file()) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    const auto size = std::filesystem::file_size(written[0]);
    {
        std::fstream file(written[0], std::ios::binary | std::ios::in | std::ios::out);
        const std::vector<uint32_t> green(100 * 100, 0xFF00FF00u);
        file.seekp(static_cast<std::streamoff>(size - green.size() * 4));
        file.write(reinterpret_cast<const char*>(green.data()), green.size() * 4);
    }
    auto firstTexel = [&](const std::filesystem::path& svgRoot) {
        Graphics reader(device, &text, svgRoot);
        reader.setPrerendered(pictures);
        const TextureId texture = reader.texture(Sprite{"red.svg"}, 0.5f);
        EXPECT_EQ(device.textureSize(texture), (PixelSize{100, 100}));
        device.clear({0, 0, 0, 1});
        device.drawQuad(
            {texture, {Vec2{0, 0}, Vec2{100, 0}, Vec2{100, 100}, Vec2{0, 100}}, {}, {}});
        return device.readPixels({50, 50, 1, 1}).at(0);
    };
    EXPECT_EQ(firstTexel(root), 0xFF00FF00u);
    // Cut short, the file is not read past its end: the picture is rasterised instead.
    std::filesystem::resize_file(written[0], size - 4);
    EXPECT_EQ(firstTexel(root), 0xFFFF0000u);
    std::filesystem::resize_file(written[0], size);  // whole again (its last texel zeroed)
    EXPECT_EQ(firstTexel(root), 0xFF00FF00u);
    std::ofstream(root / "red.svg", std::ios::app) << "<!-- changed -->\n";
    EXPECT_EQ(firstTexel(root), 0xFFFF0000u);
}

// A picture is rasterised within a pixel of the height it is drawn at, so that it is copied at its
// own size: where the height fitted to its rounded width lands a pixel or more off (a tall level
// background at 540 x 960), the drawn height is asked for, however the picture is made; elsewhere
// the fitted height stays.
TEST_F(GraphicsTest, PicturesAreMadeWithinAPixelOfTheHeightTheyAreDrawnAt) {
    const std::filesystem::path root = templates(
        {{"tall.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="210" height="410" viewBox="0 0 210 410">)"
          R"(<rect width="210" height="410" fill="#4D8FE8"/></svg>)"},
         {"level.json", R"({"objects": [{"components": [{"sprite": "tall.svg"}]}]})"}});
    const struct {
        float density;
        PixelSize size;  // drawn 74.67 x 145.78 and 149.33 x 291.56
    } cases[] = {{16.f / 45, {75, 146}}, {32.f / 45, {149, 291}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        Graphics loaded(device, &text, root);
        EXPECT_EQ(device.textureSize(loaded.texture(Sprite{"tall.svg"}, c.density)), c.size);
        const std::filesystem::path pictures = root / ("pictures" + std::to_string(c.size.width));
        ASSERT_TRUE(loaded.writePictures(pictures));
        Graphics read(device, &text, root);
        read.setPrerendered(pictures);
        EXPECT_EQ(device.textureSize(read.texture(Sprite{"tall.svg"}, c.density)), c.size);
        Graphics prepared(device, &text, root);
        prepared.setWorldPixelsPerUnit(c.density * 100);
        prepared.prepare("level.json");
        EXPECT_EQ(device.textureSize(prepared.texture(Sprite{"tall.svg"}, c.density)), c.size);
    }
}

// A UI picture prepared where it stands, under a popup not shown yet, is decoded at the size its
// first drawn frame asks for (its rectangle fitted to the picture's shape), so that frame takes
// the decoded pixels instead of loading the file.
TEST_F(GraphicsTest, AnImagePreparedBeforeItShowsIsDrawnFromThePreparedPixels) {
    GameObject& canvas = uiCanvas();  // 270 x 480 on a 1080 x 1920 canvas: a quarter
    GameObject& popup = engine.createObject("Popup", &canvas.transform());
    popup.setActive(false);
    GameObject& card = engine.createObject("Card", &popup.transform());
    card.addComponent<RectTransform>()->sizeDelta = {1080, 540};
    auto* image = card.addComponent<Image>();
    image->sprite.path = "red.svg";  // 200 x 200: fitted to 540 x 540 canvas units, 135 pixels
    image->preserveAspect = true;

    image->prepare(graphics);
    popup.setActive(true);
    frame.render();
    const std::string file = std::string(QB_SOURCE_DIR) + "/tests/platform/render/data/red.svg";
    const TextureId drawn = graphics.texture(image->sprite, 135.0f / 200);
    EXPECT_EQ(device.textureSize(drawn), (PixelSize{135, 135}));
    EXPECT_NE(drawn, device.loadTexture(file, 135, 0)) << "drawn from the file, not prepared";
    EXPECT_EQ(rgb(device.readPixels({135, 240, 1, 1})[0]), 0xFF0000u);
}
