// SdlRenderDevice headless: SVG sizes and cache, quad placement, clip, masks, pixels in and out.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "Pixels.h"
#include "ScratchFolder.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace qb {
namespace {

using pixels::near;

const std::string kData = QB_SOURCE_DIR "/tests/platform/sdl/data/";
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

using Corners = std::array<Vec2, 4>;

// Corners of a w x h quad turned by `degrees` (y down) and scaled (negative: flipped) about
// `center`.
Corners placed(Vec2 center, Vec2 size, float degrees, Vec2 scale = {1, 1}) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    const Vec2 local[4] = {{-size.x / 2, -size.y / 2},
                           {size.x / 2, -size.y / 2},
                           {size.x / 2, size.y / 2},
                           {-size.x / 2, size.y / 2}};
    Corners corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p{local[i].x * scale.x, local[i].y * scale.y};
        corners[i] = center + Vec2{p.x * std::cos(r) - p.y * std::sin(r),
                                   p.x * std::sin(r) + p.y * std::cos(r)};
    }
    return corners;
}

// Where texture coordinate (u, v) lands on a parallelogram quad.
Vec2 at(const Corners& c, float u, float v) {
    return c[0] + (c[1] - c[0]) * u + (c[3] - c[0]) * v;
}

class SdlRenderDeviceTest : public ::testing::Test {
  protected:
    SdlRenderDeviceTest() { log.setQuiet(true); }

    uint32_t pixel(SdlRenderDevice& on, Vec2 p) {
        return on.readPixels({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1}).at(0);
    }
    uint32_t pixel(Vec2 p) { return pixel(device, p); }
    TextureId solid(uint32_t argb, int size = 8) {
        return device.createTextureFromPixels(size, size, std::vector<uint32_t>(size * size, argb));
    }
    int linesMentioning(const std::string& fragment) {
        int count = 0;
        for (const auto& line : log.lines()) count += line.find(fragment) != std::string::npos;
        return count;
    }

    Log log;
    SdlRenderDevice device{log, SdlRenderDevice::Mode::Offscreen, {400, 400}};
};

TEST_F(SdlRenderDeviceTest, SvgIsRasterisedOncePerSizeKeepingItsAspect) {
    const std::string svg = kData + "gradient.svg";  // 100 x 50
    const TextureId wide = device.loadTexture(svg, 200, 0);
    const TextureId boxed = device.loadTexture(svg, 50, 50);
    ASSERT_TRUE(wide.valid());
    EXPECT_EQ(device.loadTexture(svg, 200, 0), wide);
    EXPECT_NE(boxed, wide);
    EXPECT_EQ(device.textureSize(wide), (PixelSize{200, 100}));
    EXPECT_EQ(device.textureSize(boxed), (PixelSize{50, 25}));
    EXPECT_EQ(device.textureSize(device.loadTexture(svg)), (PixelSize{100, 50}));
}

TEST_F(SdlRenderDeviceTest, PercentGradientIsSmoothAcrossTheShape) {
    const TextureId gradient = device.loadTexture(kData + "gradient.svg", 400, 0);
    device.clear({0, 0, 0, 1});
    device.drawQuad({gradient, placed({200, 100}, {400, 200}, 0)});
    const uint32_t left = pixel({2, 100}), middle = pixel({200, 100}), right = pixel({397, 100});
    EXPECT_GT(pixels::red(left), 240) << pixels::hex(left);
    EXPECT_GT(pixels::blue(right), 240) << pixels::hex(right);
    // A hard edge (the fraction-unit trap) would leave the middle pure red or pure blue.
    EXPECT_NEAR(pixels::red(middle), 128, 12) << pixels::hex(middle);
    EXPECT_NEAR(pixels::blue(middle), 128, 12) << pixels::hex(middle);
}

TEST_F(SdlRenderDeviceTest, QuadCornersPlaceTheTextureUnderAnyTurnFlipOrSkew) {
    const TextureId quadrants = device.loadTexture(kData + "quadrants.svg", 160, 80);
    ASSERT_EQ(device.textureSize(quadrants), (PixelSize{160, 80}));
    struct Case {
        const char* name;
        Corners corners;
    };
    std::vector<Case> cases;
    for (float degrees : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -135.0f})
        for (Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}})
            cases.push_back({"turned", placed({200, 200}, {160, 80}, degrees, scale)});
    cases.push_back({"skewed", {Vec2{100, 150}, Vec2{260, 150}, Vec2{300, 250}, Vec2{140, 250}}});
    cases.push_back({"scaled", placed({200, 200}, {320, 60}, 0)});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.corners[0].x) + "," +
                     std::to_string(c.corners[0].y));
        device.clear({0, 0, 0, 1});
        device.drawQuad({quadrants, c.corners});
        EXPECT_TRUE(near(pixel(at(c.corners, 0.25f, 0.25f)), kRed));
        EXPECT_TRUE(near(pixel(at(c.corners, 0.75f, 0.25f)), kGreen));
        EXPECT_TRUE(near(pixel(at(c.corners, 0.25f, 0.75f)), kBlue));
        EXPECT_TRUE(near(pixel(at(c.corners, 0.75f, 0.75f)), kYellow));
        EXPECT_TRUE(near(pixel({2, 2}), kBlack));
    }
}

TEST_F(SdlRenderDeviceTest, SourceRectTintAndAlphaModulate) {
    const TextureId quadrants = device.loadTexture(kData + "quadrants.svg", 160, 80);
    device.clear({0, 0, 0, 1});
    // Only the yellow quadrant, tinted red at half alpha, over black.
    device.drawQuad(
        {quadrants, placed({200, 200}, {100, 100}, 0), {80, 40, 80, 40}, {1, 0, 0, 0.5f}});
    EXPECT_TRUE(near(pixel({200, 200}), 0x800000));
    EXPECT_TRUE(near(pixel({160, 160}), 0x800000));
}

TEST_F(SdlRenderDeviceTest, TrianglesFillWithVertexColoursAndTexture) {
    const Color red{1, 0, 0, 1};
    device.clear({0, 0, 0, 1});
    const std::vector<Vertex> filled = {
        {{0, 0}, red, {}}, {{200, 0}, red, {}}, {{0, 200}, red, {}}};
    device.drawTriangles(filled);
    const TextureId white = solid(0xFFFFFFFF);
    const Color halfGreen{0, 1, 0, 0.5f};
    const std::vector<Vertex> textured = {
        {{200, 200}, halfGreen, {0, 0}},
        {{400, 200}, halfGreen, {1, 0}},
        {{200, 400}, halfGreen, {0, 1}},
        {{10, 10}, red, {}}};  // an incomplete triangle is dropped
    device.drawTriangles(textured, white);
    EXPECT_TRUE(near(pixel({50, 50}), kRed));
    EXPECT_TRUE(near(pixel({150, 150}), kBlack));
    EXPECT_TRUE(near(pixel({250, 250}), 0x008000));
    EXPECT_TRUE(near(pixel({350, 350}), kBlack));
}

// Upright two-triangle quads (UI images and panels) are drawn as quads: the texture coordinates
// pick the texels, the vertex colour tints them, and a plain panel blends over what is there.
TEST_F(SdlRenderDeviceTest, UprightTriangleQuadsKeepTheirTexelsTintAndBlending) {
    device.clear({0, 0, 0, 1});
    // Left half red, right half green; the quad shows only the right half.
    std::vector<uint32_t> halves(8 * 8);
    for (int i = 0; i < 64; ++i) halves[i] = i % 8 < 4 ? 0xFFFF0000 : 0xFF00FF00;
    const TextureId picture = device.createTextureFromPixels(8, 8, halves);
    const Color white{1, 1, 1, 1}, halfRed{1, 0, 0, 0.5f};
    auto quad = [](Vec2 a, Vec2 c, Color color, Vec2 uv0, Vec2 uv1) {
        const Vertex tl{a, color, uv0}, tr{{c.x, a.y}, color, {uv1.x, uv0.y}}, br{c, color, uv1},
            bl{{a.x, c.y}, color, {uv0.x, uv1.y}};
        return std::vector<Vertex>{tl, tr, br, tl, br, bl};
    };
    device.drawTriangles(quad({0, 0}, {200, 200}, white, {0.5f, 0}, {1, 1}), picture);
    device.drawTriangles(quad({200, 200}, {400, 400}, halfRed, {}, {}));
    EXPECT_TRUE(near(pixel({10, 100}), kGreen));
    EXPECT_TRUE(near(pixel({190, 100}), kGreen));
    EXPECT_TRUE(near(pixel({300, 300}), 0x800000));
    EXPECT_TRUE(near(pixel({300, 100}), kBlack));
}

// The device draws tinted copies, opaque copies and stretched plain colours in loops of its own;
// every pixel must be what SDL's own blit would have made of the same draw over the same frame.
TEST_F(SdlRenderDeviceTest, OwnCopiesMatchSdlsBlitPixelForPixel) {
    constexpr int kSize = 64;
    // Every alpha, and colours that round differently, so a formula off by one shows.
    std::vector<uint32_t> translucent(kSize * kSize), opaque(kSize * kSize), backdrop(400 * 400);
    // Runs of opaque and of clear texels between translucent ones, as a panel's picture has.
    std::vector<uint32_t> patchy(kSize * kSize);
    for (uint32_t i = 0; i < translucent.size(); ++i) {
        translucent[i] = (i * 7 % 256) << 24 | (i * 13 % 256) << 16 | (i * 29 % 256) << 8 | i % 256;
        opaque[i] = translucent[i] | 0xFF000000u;
        const uint32_t column = (i + i / kSize) % kSize;
        patchy[i] = column < 24   ? opaque[i]
                    : column < 40 ? translucent[i] & 0xFFFFFFu
                                  : translucent[i];
    }
    for (uint32_t i = 0; i < backdrop.size(); ++i) backdrop[i] = 0xFF000000u | i * 2654435761u >> 8;
    const std::vector<uint32_t> plain(16 * 16, 0x9E1E1A2Eu);  // one colour at 62 % alpha
    struct Case {
        const char* name;
        const std::vector<uint32_t>& texels;
        int size;
        SDL_Rect to;
        Color tint;
    };
    const Case cases[] = {
        {"tinted, translucent", translucent, kSize, {37, 52, kSize, kSize}, {0.8f, 0.4f, 1, 0.7f}},
        {"faded, opaque", opaque, kSize, {100, 20, kSize, kSize}, {1, 1, 1, 0.5f}},
        {"coloured, opaque", opaque, kSize, {-20, 370, kSize, kSize}, {0.3f, 1, 0.6f, 1}},
        {"opaque at its own size, cut by the edge", opaque, kSize, {360, -10, kSize, kSize}, {}},
        {"translucent at its own size", translucent, kSize, {37, 52, kSize, kSize}, {}},
        {"patchy at its own size, cut by the edge", patchy, kSize, {-13, 351, kSize, kSize}, {}},
        {"patchy at its own size", patchy, kSize, {151, 97, kSize, kSize}, {}},
        {"translucent, scaled up", translucent, kSize, {37, 52, 150, 97}, {}},
        {"translucent, scaled down", translucent, kSize, {200, 210, 41, 29}, {}},
        {"opaque, scaled", opaque, kSize, {120, 260, 90, 131}, {}},
        {"plain colour stretched", plain, 16, {0, 0, 400, 400}, {}},
        {"plain colour tinted and stretched", plain, 16, {50, 70, 250, 130}, {1, 0.5f, 0.5f, 0.9f}},
        {"plain colour over an odd width", plain, 16, {33, 41, 121, 77}, {1, 1, 1, 0.6f}},
    };
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(frame);
    auto sdlTexture = [&](const std::vector<uint32_t>& texels, int size) {
        SDL_Texture* t =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
        SDL_UpdateTexture(t, nullptr, texels.data(), size * 4);
        return t;
    };
    SDL_Texture* sdlBackdrop = sdlTexture(backdrop, 400);
    const TextureId ownBackdrop = device.createTextureFromPixels(400, 400, backdrop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_RenderCopy(sdl, sdlBackdrop, nullptr, nullptr);
        SDL_Texture* picture = sdlTexture(c.texels, c.size);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetTextureColorMod(picture, byte(c.tint.r), byte(c.tint.g), byte(c.tint.b));
        SDL_SetTextureAlphaMod(picture, byte(c.tint.a));
        SDL_RenderCopy(sdl, picture, nullptr, &c.to);
        SDL_DestroyTexture(picture);
        std::vector<uint32_t> expected(400 * 400);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, expected.data(), 400 * 4);

        device.drawQuad({ownBackdrop, placed({200, 200}, {400, 400}, 0), {}, {}});
        const TextureId own = device.createTextureFromPixels(c.size, c.size, c.texels);
        const Vec2 centre{c.to.x + c.to.w / 2.0f, c.to.y + c.to.h / 2.0f};
        device.drawQuad({own, placed(centre, {float(c.to.w), float(c.to.h)}, 0), {}, c.tint});
        device.destroyTexture(own);
        const std::vector<uint32_t> drawn = device.readPixels({0, 0, 400, 400});
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            differing += (drawn[i] | 0xFF000000u) != (expected[i] | 0xFF000000u);
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyTexture(sdlBackdrop);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(frame);
}

// Turned, skewed and flipped pictures and triangles are mapped into the frame by the device:
// each pixel whose centre is inside takes the texel under it, nothing outside is touched, and
// two triangles sharing an edge cover its pixels once (a half-transparent fill shows a seam).
TEST_F(SdlRenderDeviceTest, MappedQuadsAndTrianglesCoverEachPixelOnce) {
    device.clear({0, 0, 0, 1});
    std::vector<uint32_t> halves(8 * 8);
    for (int i = 0; i < 64; ++i) halves[i] = i % 8 < 4 ? 0xFFFF0000 : 0xFF00FF00;
    const TextureId picture = device.createTextureFromPixels(8, 8, halves);
    // A quarter turn: the left (red) half of the picture lands on top.
    const Corners turned = placed({100, 100}, {80, 80}, 90);
    device.drawQuad({picture, turned, {}, {}});
    EXPECT_TRUE(near(pixel(at(turned, 0.25f, 0.5f)), kRed));
    EXPECT_TRUE(near(pixel(at(turned, 0.75f, 0.5f)), kGreen));
    EXPECT_TRUE(near(pixel({100, 50}), kBlack));  // above the turned square
    // Skewed: a parallelogram leaning right; its box corners stay untouched.
    const Corners skewed{Vec2{240, 40}, Vec2{340, 40}, Vec2{380, 140}, Vec2{280, 140}};
    device.drawQuad({picture, skewed, {}, {1, 1, 1, 1}});
    EXPECT_TRUE(near(pixel(at(skewed, 0.1f, 0.9f)), kRed));
    EXPECT_TRUE(near(pixel({245, 135}), kBlack));
    EXPECT_TRUE(near(pixel({375, 45}), kBlack));

    const Color half{1, 1, 1, 0.5f};
    const std::vector<Vertex> square = {{{200, 200}, half, {}}, {{300, 200}, half, {}},
                                        {{300, 300}, half, {}}, {{200, 200}, half, {}},
                                        {{300, 300}, half, {}}, {{200, 300}, half, {}},
                                        {{20, 300}, half, {}},  {{60, 300}, half, {}},
                                        {{40, 340}, half, {}}};  // keeps it from being a quad
    device.drawTriangles(square);
    const std::vector<uint32_t> covered = device.readPixels({200, 200, 100, 100});
    for (uint32_t p : covered) ASSERT_TRUE(near(p, 0x808080)) << pixels::hex(p);
    EXPECT_TRUE(near(pixel({199, 250}), kBlack));
    EXPECT_TRUE(near(pixel({300, 250}), kBlack));
}

// Discs of ten triangles of one colour, at sizes and alphas that put pixel centres on edges
// and round differently: as fans (centre first, the last rim point at a full turn), or the same
// triangles with their corners in another order.
std::vector<Vertex> discs(bool asFans) {
    std::vector<Vertex> shapes;
    for (int i = 0; i < 24; ++i) {
        const Color colour{(i * 37 % 256) / 255.0f, (i * 91 % 256) / 255.0f,
                           (i * 53 % 256) / 255.0f, (i * 41 % 256 + 1) / 256.0f};
        const Vec2 centre{float(20 + i * 53 % 360), float(20 + i * 97 % 360)};
        const float radius = 4.5f + float(i % 7) * 6.25f;
        auto rim = [&](int n) {
            const float a = float(n) * 2 * static_cast<float>(M_PI) / 10;
            return centre + Vec2{std::cos(a) * radius, std::sin(a) * radius};
        };
        for (int k = 0; k < 10; ++k) {
            const Vertex c{centre, colour, {}}, a{rim(k), colour, {}}, b{rim(k + 1), colour, {}};
            shapes.insert(shapes.end(), asFans ? std::initializer_list<Vertex>{c, a, b}
                                               : std::initializer_list<Vertex>{a, b, c});
        }
    }
    return shapes;
}

std::vector<uint32_t> noise(int pixels) {
    std::vector<uint32_t> texels(static_cast<size_t>(pixels));
    for (uint32_t i = 0; i < texels.size(); ++i) texels[i] = 0xFF000000u | i * 2654435761u >> 8;
    return texels;
}

// Shapes drawn twice over the same 400 x 400 noise: by `plain` as they are, and by a second device
// with a white texel as their texture, pixel by pixel.
struct DrawnTwice {
    std::vector<uint32_t> backdrop, plain, textured;
};
DrawnTwice drawnPlainAndTextured(Log& log, SdlRenderDevice& plain,
                                 const std::vector<Vertex>& shapes) {
    DrawnTwice drawn{noise(400 * 400), {}, {}};
    SdlRenderDevice textured{log, SdlRenderDevice::Mode::Offscreen, {400, 400}};
    for (SdlRenderDevice* each : {&plain, &textured}) {
        const TextureId ground = each->createTextureFromPixels(400, 400, drawn.backdrop);
        each->drawQuad({ground, placed({200, 200}, {400, 400}, 0), {}, {}});
    }
    plain.drawTriangles(shapes);
    textured.drawTriangles(shapes,
                           textured.createTextureFromPixels(1, 1, std::vector<uint32_t>{~0u}));
    drawn.plain = plain.readPixels({0, 0, 400, 400});
    drawn.textured = textured.readPixels({0, 0, 400, 400});
    return drawn;
}

// Triangles of one colour without a texture are filled a row's run at a time: the same pixels,
// blended the same, as those triangles drawn pixel by pixel with a white texture.
TEST_F(SdlRenderDeviceTest, PlainTrianglesBlendAsTheirWhiteTexturedTwins) {
    std::vector<Vertex> shapes = discs(false);
    const Color half{0.2f, 0.9f, 0.4f, 0.5f};
    for (const Vec2 p : {Vec2{-30, 200}, Vec2{150.5f, 0.5f}, Vec2{399, 399}})
        shapes.insert(shapes.end(),
                      {{p, half, {}}, {{200, 210}, half, {}}, {{120, 390}, half, {}}});
    const DrawnTwice drawn = drawnPlainAndTextured(log, device, shapes);
    int differing = 0;
    for (size_t i = 0; i < drawn.plain.size(); ++i)
        differing += drawn.plain[i] != drawn.textured[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(drawn.plain, drawn.backdrop) << "the shapes were drawn";
}

// A fan of one colour (a particle's disc) is filled as its polygon, each pixel whose centre is
// inside blended once: against its triangles drawn one by one, only pixels whose centres lie on
// an edge (within float rounding) may differ.
TEST_F(SdlRenderDeviceTest, DiscsOfOneColourBlendEachPixelInsideOnce) {
    const std::vector<Vertex> fans = discs(true);
    const DrawnTwice drawn = drawnPlainAndTextured(log, device, fans);
    auto onAnEdge = [&](Vec2 p) {
        for (size_t i = 0; i < fans.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                const Vec2 a = fans[i + k].position, ab = fans[i + (k + 1) % 3].position - a;
                const float along = std::clamp(
                    ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f,
                    1.0f);
                if ((p - (a + ab * along)).length() < 1e-2f) return true;
            }
        return false;
    };
    int differing = 0, changed = 0;
    for (int i = 0; i < 400 * 400; ++i) {
        changed += drawn.plain[i] != (drawn.backdrop[i] | 0xFF000000u);
        differing +=
            drawn.plain[i] != drawn.textured[i] && !onAnEdge({i % 400 + 0.5f, i / 400 + 0.5f});
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, 10000) << "the discs were drawn";
}

// An upright picture scaled by a fraction and reaching past the frame is mapped too: every
// pixel takes the texel nearest its centre. Each texel holds its own column and row, and the
// scales put no pixel centre near a texel's edge, so the expected texel is exact.
TEST_F(SdlRenderDeviceTest, ScaledUprightQuadsPastTheFrameTakeTheTexelAtEachPixelCentre) {
    constexpr int kTexels = 40;
    std::vector<uint32_t> numbered(kTexels * kTexels);
    for (int i = 0; i < kTexels * kTexels; ++i)
        numbered[i] = 0xFF000000u | uint32_t(i % kTexels) << 16 | uint32_t(i / kTexels) << 8 | 0x55;
    const TextureId picture = device.createTextureFromPixels(kTexels, kTexels, numbered);
    struct Case {
        const char* name;
        float left, top, scale;
    };
    const Case cases[] = {{"past the left edge, grown by half", -10.25f, 120.25f, 1.5f},
                          {"past the bottom, grown by a quarter", 201.4f, 370.4f, 1.25f},
                          {"past the top, shrunk", 17.25f, -7.75f, 0.5f},
                          // About their own size: long runs of adjacent texels, one repeated
                          // or one stepped over.
                          {"past the right edge, grown a little", 380.4f, 50.25f, 1.03f},
                          {"past the top, shrunk a little", 100.3f, -3.3f, 0.97f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.clear({0, 0, 0, 1});
        const float size = kTexels * c.scale;
        const Corners corners{Vec2{c.left, c.top}, Vec2{c.left + size, c.top},
                              Vec2{c.left + size, c.top + size}, Vec2{c.left, c.top + size}};
        device.drawQuad({picture, corners, {}, {}});
        const std::vector<uint32_t> drawn = device.readPixels({0, 0, 400, 400});
        int wrong = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                const double u = (x + 0.5 - c.left) / c.scale, v = (y + 0.5 - c.top) / c.scale;
                const bool inside = u >= 0 && u < kTexels && v >= 0 && v < kTexels;
                const uint32_t expected =
                    inside ? numbered[size_t(v) * kTexels + size_t(u)] : 0xFF000000u;
                wrong += (drawn[size_t(y) * 400 + x] | 0xFF000000u) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SdlRenderDeviceTest, ClipKeepsDrawsInsideUntilReset) {
    const TextureId white = solid(0xFFFFFFFF);
    const Corners fullScreen = placed({200, 200}, {400, 400}, 0);
    device.clear({0, 0, 0, 1});
    device.setClip(PixelRect{10, 10, 20, 20});
    device.drawQuad({white, fullScreen});
    EXPECT_TRUE(near(pixel({15, 15}), kWhite));
    EXPECT_TRUE(near(pixel({35, 15}), kBlack));
    device.setClip(PixelRect{0, 0, 0, 0});  // nothing visible at all
    device.drawQuad({white, fullScreen, {}, {1, 0, 0, 1}});
    EXPECT_TRUE(near(pixel({15, 15}), kWhite));
    device.setClip(std::nullopt);
    device.drawQuad({white, fullScreen});
    EXPECT_TRUE(near(pixel({35, 15}), kWhite));
}

// A frame is cleared, then drawn on: the clear shows wherever the draws leave it, whatever the
// frame held before.
TEST_F(SdlRenderDeviceTest, ClearShowsWhereverTheDrawsAfterItLeaveIt) {
    std::vector<uint32_t> blue(400 * 400);  // not all one colour: that would be a fill
    for (uint32_t i = 0; i < blue.size(); ++i) blue[i] = 0xFF2040A0u + i % 400 / 4;
    const Corners whole = placed({200, 200}, {400, 400}, 0);
    struct Case {
        const char* name;
        Corners at;
        Color tint;
        std::optional<PixelRect> clip;
        int side = 400;  // of the picture: other sides are stretched
    };
    const Case cases[] = {
        {"an opaque picture over all of it", whole, {}, std::nullopt},
        {"stretched over all of it", whole, {}, std::nullopt, 250},
        {"stretched past every edge", placed({190, 210}, {480, 470}, 0), {}, std::nullopt, 250},
        {"stretched, short of the bottom",
         placed({200, 198}, {420, 397}, 0),
         {},
         std::nullopt,
         250},
        {"stretched under a clip", whole, {}, PixelRect{10, 0, 390, 400}, 250},
        {"one pixel short of the left edge", placed({201, 200}, {400, 400}, 0), {}, std::nullopt},
        {"under a clip", whole, {}, PixelRect{0, 0, 200, 400}},
        {"faded", whole, {1, 1, 1, 0.5f}, std::nullopt},
        {"tinted", whole, {0.5f, 1, 1, 1}, std::nullopt},
        {"turned", placed({200, 200}, {400, 400}, 10), {}, std::nullopt},
    };
    const TextureId green = solid(0xFF00FF00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.drawQuad({green, whole});  // what the last frame left
        const std::span<const uint32_t> texels(blue.data(), size_t(c.side) * size_t(c.side));
        const TextureId picture = device.createTextureFromPixels(c.side, c.side, texels);
        SdlRenderDevice fresh{log, SdlRenderDevice::Mode::Offscreen, {400, 400}};
        const TextureId freshPicture = fresh.createTextureFromPixels(c.side, c.side, texels);
        for (auto [on, texture] : {std::pair{&device, picture}, std::pair{&fresh, freshPicture}}) {
            on->clear({1, 0, 0, 1});
            if (on == &fresh) on->readPixels({0, 0, 1, 1});  // the clear done before any draw
            on->setClip(c.clip);
            on->drawQuad({texture, c.at, {}, c.tint});
            on->setClip(std::nullopt);
        }
        EXPECT_EQ(device.readPixels({0, 0, 400, 400}), fresh.readPixels({0, 0, 400, 400}));
        device.destroyTexture(picture);
    }
    device.clear({0, 0, 1, 1});
    EXPECT_EQ(pixel({5, 5}), 0xFF0000FFu);  // read before any draw
}

// One of three devices drawing the same picture: background only, background and content, and
// background and content through a mask. Every masked pixel must be exactly one of the other two.
struct MaskFrame {
    SdlRenderDevice device;
    TextureId background, content, ring, square;
    explicit MaskFrame(Log& log)
        : device(log, SdlRenderDevice::Mode::Offscreen, {400, 400}),
          background(device.loadTexture(kData + "gradient.svg", 400, 0)),
          content(device.loadTexture(kData + "quadrants.svg", 400, 200)),
          ring(device.loadTexture(kData + "ring.svg", 200, 200)),
          square(device.createTextureFromPixels(20, 20, std::vector<uint32_t>(400, ~0u))) {}
    void drawBackground() {
        device.clear({0, 0, 0, 1});
        device.drawQuad({background, placed({200, 200}, {400, 400}, 0)});
    }
    void drawContent() {  // half transparent, so any difference in blending would show
        device.drawQuad({content, placed({200, 200}, {400, 400}, 0), {}, {1, 1, 1, 0.5f}});
    }
};

SpriteMask ringAround200(MaskFrame& frame) {  // its stroke lies between radii 50 and 90
    return {{frame.ring, placed({200, 200}, {200, 200}, 0)}};
}
SpriteMask diamondAround200(MaskFrame& frame) {  // a square turned 45 degrees: half diagonal 141
    return {{frame.square, placed({200, 200}, {200, 200}, 45)}};
}

class MaskTest : public SdlRenderDeviceTest {
  protected:
    void drawAll(SpriteMask (*maskOf)(MaskFrame&), MaskVisibility visibility) {
        base.drawBackground();
        reference.drawBackground();
        reference.drawContent();
        masked.drawBackground();
        const SpriteMask mask = maskOf(masked);
        masked.device.beginMask(std::span(&mask, 1), visibility);
        masked.drawContent();
        masked.device.endMask();
    }
    // Whether the content shows at p; p being neither picture fails the test.
    bool contentShows(Vec2 p) {
        const uint32_t got = pixel(masked.device, p);
        const bool shows = got == pixel(reference.device, p);
        EXPECT_TRUE(shows || got == pixel(base.device, p)) << "at " << p.x << "," << p.y;
        return shows;
    }
    void expectEveryPixelIsBaseOrReference() {
        const auto got = masked.device.readPixels({0, 0, 400, 400});
        const auto withContent = reference.device.readPixels({0, 0, 400, 400});
        const auto without = base.device.readPixels({0, 0, 400, 400});
        int strays = 0;
        for (size_t i = 0; i < got.size(); ++i)
            strays += got[i] != withContent[i] && got[i] != without[i];
        EXPECT_EQ(strays, 0);
    }

    MaskFrame base{log}, reference{log}, masked{log};
};

TEST_F(MaskTest, RingMaskShowsContentOnlyOnTheRing) {
    drawAll(ringAround200, MaskVisibility::Inside);
    expectEveryPixelIsBaseOrReference();
    EXPECT_TRUE(contentShows({200 + 70, 200}));  // on the stroke
    EXPECT_TRUE(contentShows({200, 200 - 70}));
    EXPECT_FALSE(contentShows({200, 200}));            // the hole
    EXPECT_FALSE(contentShows({200 + 95, 200 + 95}));  // inside the mask's box, off the ring
    EXPECT_FALSE(contentShows({20, 20}));              // outside the mask's box
    EXPECT_FALSE(contentShows({390, 200}));
}

TEST_F(MaskTest, OutsideVisibilityIsTheComplement) {
    drawAll(ringAround200, MaskVisibility::Outside);
    expectEveryPixelIsBaseOrReference();
    EXPECT_FALSE(contentShows({200 + 70, 200}));
    EXPECT_TRUE(contentShows({200, 200}));
    EXPECT_TRUE(contentShows({200 + 95, 200 + 95}));
    EXPECT_TRUE(contentShows({20, 20}));
}

TEST_F(MaskTest, TurnedMaskCutsItsOwnShapeNotItsBox) {
    drawAll(diamondAround200, MaskVisibility::Inside);
    expectEveryPixelIsBaseOrReference();
    EXPECT_TRUE(contentShows({200 + 120, 200}));
    EXPECT_TRUE(contentShows({200, 200}));
    EXPECT_FALSE(contentShows({200 + 90, 200 + 90}));  // in the box, off the diamond
}

TEST_F(MaskTest, ClipWidenedUnderAMaskStillNeverShowsWhatTheMaskHides) {
    base.drawBackground();
    reference.drawBackground();
    reference.drawContent();
    masked.drawBackground();
    const SpriteMask mask = ringAround200(masked);
    masked.device.setClip(PixelRect{0, 0, 250, 400});
    masked.device.beginMask(std::span(&mask, 1), MaskVisibility::Outside);
    masked.device.setClip(std::nullopt);  // cannot reach past the clip the mask began under
    masked.drawContent();
    masked.device.endMask();
    masked.device.setClip(std::nullopt);
    expectEveryPixelIsBaseOrReference();
    EXPECT_TRUE(contentShows({20, 20}));
    EXPECT_FALSE(contentShows({200 - 70, 200}));  // on the ring
    EXPECT_FALSE(contentShows({200 + 70, 200}));  // on the ring, beyond the first clip
}

TEST_F(MaskTest, MaskOffScreenOrUnloadedHidesEverythingInside) {
    base.drawBackground();
    masked.drawBackground();
    const SpriteMask offScreen{{masked.ring, placed({-500, -500}, {100, 100}, 0)}};
    const SpriteMask unloaded{{TextureId{}, placed({200, 200}, {400, 400}, 0)}};
    for (const SpriteMask& mask : {offScreen, unloaded}) {
        masked.device.beginMask(std::span(&mask, 1), MaskVisibility::Inside);
        masked.drawContent();
        masked.device.endMask();
    }
    EXPECT_EQ(masked.device.readPixels({0, 0, 400, 400}), base.device.readPixels({0, 0, 400, 400}));
}

// An upright mask cuts exactly where SDL's own copy of it, stretched unblended into a picture of
// the frame's size, holds alpha above the cut-off: scaled up, scaled down, at its own size, and
// reaching past the frame.
TEST_F(MaskTest, UprightMasksCutWhereSdlsCopyOfThemHasAlpha) {
    constexpr int kW = 37, kH = 23;  // sizes that step unevenly into any other
    std::vector<uint32_t> texels(kW * kH);
    for (uint32_t i = 0; i < texels.size(); ++i)
        texels[i] = (i * 97 % 251) << 24 | 0xFFFFFF;  // alpha jumping about texel to texel
    const TextureId picture = masked.device.createTextureFromPixels(kW, kH, texels);
    struct Case {
        const char* name;
        SDL_FRect to;  // none within a pixel of the picture's size nor a hair off whole pixels
    };
    const Case cases[] = {
        {"scaled up", {60.25f, 80.5f, 251.5f, 173.75f}},
        {"scaled down", {150.5f, 210.25f, 30.5f, 13.75f}},
        {"at its own size", {10.5f, 300.25f, float(kW), float(kH)}},
        {"past the frame", {-90.25f, -40.5f, 610.5f, 300.25f}},
    };
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* sdlPicture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_UpdateTexture(sdlPicture, nullptr, texels.data(), kW * 4);
    SDL_SetTextureBlendMode(sdlPicture, SDL_BLENDMODE_NONE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        SDL_RenderCopyF(sdl, sdlPicture, nullptr, &c.to);
        std::vector<uint32_t> alpha(400 * 400);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, alpha.data(), 400 * 4);

        base.drawBackground();
        reference.drawBackground();
        reference.drawContent();
        masked.drawBackground();
        const Vec2 centre{c.to.x + c.to.w / 2, c.to.y + c.to.h / 2};
        const SpriteMask mask{{picture, placed(centre, {c.to.w, c.to.h}, 0)}, 0.4f};
        masked.device.beginMask(std::span(&mask, 1), MaskVisibility::Inside);
        masked.drawContent();
        masked.device.endMask();
        const auto got = masked.device.readPixels({0, 0, 400, 400});
        const auto shown = reference.device.readPixels({0, 0, 400, 400});
        const auto hidden = base.device.readPixels({0, 0, 400, 400});
        int wrong = 0, inside = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            const bool covered = alpha[i] >> 24 > 102;  // the cut-off as a byte
            inside += covered;
            wrong += got[i] != (covered ? shown[i] : hidden[i]);
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(wrong, 0);
    }
    SDL_DestroyTexture(sdlPicture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// Under one mask, draws that reach further and further (a skeleton's parts, a wave's strips):
// what each hides is what was there before the first of them.
TEST_F(MaskTest, SeveralDrawsUnderOneMaskHideWhatWasThereBeforeAll) {
    const TextureId small[] = {reference.square, masked.square};
    auto drawParts = [&](MaskFrame& frame, TextureId square) {
        const Color tints[] = {{1, 0, 0, 0.6f}, {0, 0, 1, 0.6f}, {0, 1, 0, 0.6f}};
        const Vec2 centres[] = {{180, 170}, {240, 230}, {120, 300}};  // each partly over the last
        for (int i = 0; i < 3; ++i)
            frame.device.drawQuad({square, placed(centres[i], {90, 90}, 0), {}, tints[i]});
        frame.drawContent();
    };
    for (MaskVisibility visibility : {MaskVisibility::Inside, MaskVisibility::Outside}) {
        SCOPED_TRACE(visibility == MaskVisibility::Inside ? "inside" : "outside");
        base.drawBackground();
        reference.drawBackground();
        drawParts(reference, small[0]);
        masked.drawBackground();
        const SpriteMask mask = ringAround200(masked);
        masked.device.beginMask(std::span(&mask, 1), visibility);
        drawParts(masked, small[1]);
        masked.device.endMask();
        expectEveryPixelIsBaseOrReference();
        EXPECT_EQ(contentShows({200 + 70, 200}), visibility == MaskVisibility::Inside);
        EXPECT_EQ(contentShows({200, 200}), visibility == MaskVisibility::Outside);
    }
}

// An opaque picture under a mask, at its own size or scaled past the frame, is copied only where
// the mask shows. Drawn as two triangles, the same copy goes through the pixels saved and put
// back: both must match, under either visibility, a clip, and a half-transparent draw after it
// under the same mask.
TEST_F(MaskTest, OpaqueCopiesUnderAMaskMatchTheCopiesPutBackWhereItHides) {
    std::vector<uint32_t> texels(150 * 130);
    for (uint32_t i = 0; i < texels.size(); ++i) texels[i] = 0xFF000000u | (i * 2654435761u >> 8);
    auto asTriangles = [](const Corners& c) {
        const Color white{1, 1, 1, 1};
        const Vertex tl{c[0], white, {0, 0}}, tr{c[1], white, {1, 0}}, br{c[2], white, {1, 1}},
            bl{c[3], white, {0, 1}};
        return std::vector<Vertex>{tl, tr, br, tl, br, bl};
    };
    struct Case {
        const char* name;
        Vec2 centre, size;
        MaskVisibility visibility;
        std::optional<PixelRect> clip;
        bool thenBlended;
    };
    const Vec2 own{150, 130}, scaled{330.5f, 271.25f};  // scaled, it reaches past the frame
    const Case cases[] = {
        {"inside", {200.5f, 190}, own, MaskVisibility::Inside, std::nullopt, false},
        {"outside", {230, 170.5f}, own, MaskVisibility::Outside, std::nullopt, false},
        {"reaching past the frame", {360, 30}, own, MaskVisibility::Outside, std::nullopt, false},
        {"clipped", {200, 200}, own, MaskVisibility::Outside, PixelRect{0, 0, 250, 260}, false},
        {"a blended draw after it", {210, 200}, own, MaskVisibility::Inside, std::nullopt, true},
        {"scaled, inside", {150.25f, 210}, scaled, MaskVisibility::Inside, std::nullopt, false},
        {"scaled, outside", {280, 150.5f}, scaled, MaskVisibility::Outside, std::nullopt, true},
        {"scaled, clipped",
         {250, 300},
         scaled,
         MaskVisibility::Outside,
         PixelRect{30, 0, 300, 250},
         false},
    };
    MaskFrame& viaTriangles = reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.drawBackground();
        for (MaskFrame* frame : {&masked, &viaTriangles}) {
            const TextureId picture = frame->device.createTextureFromPixels(150, 130, texels);
            const Corners at = placed(c.centre, c.size, 0);
            frame->drawBackground();
            frame->device.setClip(c.clip);
            const SpriteMask mask = ringAround200(*frame);
            frame->device.beginMask(std::span(&mask, 1), c.visibility);
            if (frame == &masked)
                frame->device.drawQuad({picture, at});
            else
                frame->device.drawTriangles(asTriangles(at), picture);
            if (c.thenBlended) frame->drawContent();
            frame->device.endMask();
            frame->device.setClip(std::nullopt);
            frame->device.destroyTexture(picture);
        }
        const auto got = masked.device.readPixels({0, 0, 400, 400});
        EXPECT_EQ(got, viaTriangles.device.readPixels({0, 0, 400, 400}));
        EXPECT_NE(got, base.device.readPixels({0, 0, 400, 400}));  // something showed
        EXPECT_EQ(pixel(masked.device, {200 + 70, 200}) == pixel(base.device, {200 + 70, 200}),
                  c.visibility == MaskVisibility::Outside);  // the ring hides or shows
    }
}

// One device masking again and again (the same mask, another cut-off, moved, its picture edited)
// draws each frame exactly as a fresh device draws it alone.
TEST_F(MaskTest, EachMaskCutsAsIfItCameFirst) {
    std::vector<uint32_t> ramp(40 * 40);  // alpha rising from left to right
    for (uint32_t i = 0; i < ramp.size(); ++i) ramp[i] = (i % 40 * 255 / 39) << 24 | 0xFFFFFF;
    const TextureId kept = masked.device.createTextureFromPixels(40, 40, ramp);
    const std::vector<uint32_t> opaqueRows(40 * 10, ~0u);
    struct Step {
        const char* name;
        Vec2 centre;
        float cutoff;
        bool edited;  // its top ten rows made opaque
        MaskVisibility visibility;
    };
    const Step steps[] = {
        {"first", {200, 200}, 0.2f, false, MaskVisibility::Inside},
        {"the same again", {200, 200}, 0.2f, false, MaskVisibility::Inside},
        {"a higher cut-off", {200, 200}, 0.7f, false, MaskVisibility::Inside},
        {"the other side", {200, 200}, 0.7f, false, MaskVisibility::Outside},
        {"moved", {150, 230}, 0.7f, false, MaskVisibility::Inside},
        {"its picture edited", {150, 230}, 0.7f, true, MaskVisibility::Inside},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.edited) {
            masked.device.updateTexture(kept, {0, 0, 40, 10}, opaqueRows);
            std::fill(ramp.begin(), ramp.begin() + 400, ~0u);
        }
        MaskFrame fresh{log};
        const TextureId once = fresh.device.createTextureFromPixels(40, 40, ramp);
        for (auto [frame, picture] : {std::pair{&masked, kept}, std::pair{&fresh, once}}) {
            frame->drawBackground();
            const SpriteMask mask{{picture, placed(step.centre, {200, 200}, 0)}, step.cutoff};
            frame->device.beginMask(std::span(&mask, 1), step.visibility);
            frame->drawContent();
            frame->device.endMask();
        }
        EXPECT_EQ(masked.device.readPixels({0, 0, 400, 400}),
                  fresh.device.readPixels({0, 0, 400, 400}));
    }
}

TEST_F(SdlRenderDeviceTest, BrokenOrMissingFilesGiveInvalidIdsAfterOneLine) {
    ScratchFolder folder;
    const std::string files[] = {
        kData + "no-such-picture.svg",
        folder.write("empty.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"),
        folder.write("truncated.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"),
        folder.write("noise.jpg", "\xFF\xD8 not really a jpeg"),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(device.loadTexture(file, 64, 64).valid());
        EXPECT_FALSE(device.loadTexture(file, 32, 0).valid());
        EXPECT_EQ(linesMentioning(file), 1);
        device.drawQuad({TextureId{}, placed({200, 200}, {100, 100}, 0)});
    }
    const std::string noise = "not an image at all";
    EXPECT_FALSE(device
                     .createTextureFromImageData(
                         {reinterpret_cast<const uint8_t*>(noise.data()), noise.size()})
                     .valid());
    EXPECT_FALSE(device.createTextureFromPixels(4, 4, std::vector<uint32_t>(3)).valid());
}

TEST_F(SdlRenderDeviceTest, PixelsOfAFileAreWhatItsTextureIsMadeOf) {
    const auto image = device.loadPixels(kData + "quadrants.svg", 160, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, device.textureSize(device.loadTexture(kData + "quadrants.svg", 160, 0)));
    ASSERT_EQ(image->size, (PixelSize{160, 80}));
    auto at = [&](int x, int y) { return image->pixels[size_t(y) * 160 + size_t(x)]; };
    EXPECT_EQ(at(10, 10), 0xFF000000u | kRed);
    EXPECT_EQ(at(150, 10), 0xFF000000u | kGreen);
    EXPECT_EQ(at(10, 70), 0xFF000000u | kBlue);
    EXPECT_EQ(at(150, 70), 0xFF000000u | kYellow);
    EXPECT_FALSE(device.loadPixels(kData + "no-such-picture.svg"));
    EXPECT_EQ(linesMentioning("no-such-picture.svg"), 1);
}

TEST_F(SdlRenderDeviceTest, EditedTextureShowsItsUpdates) {
    const TextureId canvas = device.createTexture(4, 4);
    const Corners onScreen{Vec2{0, 0}, Vec2{40, 0}, Vec2{40, 40}, Vec2{0, 40}};
    device.clear({0, 0, 0, 1});
    device.drawQuad({canvas, onScreen});
    EXPECT_TRUE(near(pixel({25, 25}), kBlack));
    device.updateTexture(canvas, {1, 1, 2, 2}, std::vector<uint32_t>(4, 0xFFFF0000));
    device.updateTexture(canvas, {3, 3, 2, 2}, std::vector<uint32_t>(4, 0xFFFFFFFF));  // out of it
    device.drawQuad({canvas, onScreen});
    EXPECT_TRUE(near(pixel({15, 15}), kRed));
    EXPECT_TRUE(near(pixel({5, 5}), kBlack));
    EXPECT_TRUE(near(pixel({35, 35}), kBlack));
    device.destroyTexture(canvas);
    EXPECT_EQ(device.textureSize(canvas), (PixelSize{}));
}

// A texture made before the frame is presented takes over one of its size given back in it: it
// shows only its own texels, and is opaque or see-through as they are, not as the one before
// was (one see-through texel in its last row keeps the clear under it).
TEST_F(SdlRenderDeviceTest, ATextureMadeAfterOneOfItsSizeIsGivenBackIsItsOwn) {
    const Corners whole = placed({200, 200}, {400, 400}, 0);
    std::vector<uint32_t> green(400 * 400), holed(400 * 400);
    for (uint32_t i = 0; i < green.size(); ++i)  // not one colour: that would be a fill
        green[i] = 0xFF00FF00u + i % 400 / 4, holed[i] = 0xFF0000FFu - i % 400 / 4;
    holed.back() = 0;
    const TextureId before = device.createTextureFromPixels(400, 400, green);
    device.drawQuad({before, whole});
    device.destroyTexture(before);
    const TextureId after = device.createTextureFromPixels(400, 400, holed);
    EXPECT_EQ(device.textureSize(after), (PixelSize{400, 400}));
    device.clear({1, 0, 0, 1});
    device.drawQuad({after, whole});
    EXPECT_EQ(pixel({0, 0}) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixel({398, 399}) & 0xFFFFFF, holed[400 * 400 - 2] & 0xFFFFFF);
    EXPECT_EQ(pixel({399, 399}) & 0xFFFFFF, kRed);
    device.present();  // what was given back goes now
    EXPECT_EQ(device.textureSize(before), PixelSize{});
}

TEST_F(SdlRenderDeviceTest, ScreenshotIsAnOpaqueRgbPngOfTheFrame) {
    ScratchFolder folder;
    device.clear({0, 0, 1, 1});
    device.drawQuad({solid(0x80FF0000), placed({100, 100}, {100, 100}, 0)});
    const std::string file = folder.path("frame.png");
    ASSERT_TRUE(device.savePng(file));

    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2) << "PNG colour type: RGB";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* row = static_cast<const uint32_t*>(argb->pixels) + 100 * argb->pitch / 4;
    EXPECT_EQ(row[100], pixel({100, 100}) | 0xFF000000);
    EXPECT_TRUE(near(row[300], kBlue));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);

    // The same file as downloaded bytes becomes a texture of its size.
    const TextureId decoded = device.createTextureFromImageData(
        {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(device.textureSize(decoded), (PixelSize{400, 400}));
    EXPECT_EQ(device.imageSize(file), (PixelSize{400, 400}));
}

TEST_F(SdlRenderDeviceTest, BitmapsShareOneTextureWhateverSizeIsAsked) {
    ScratchFolder folder;
    device.clear({0, 1, 0, 1});
    const std::string file = folder.path("frame.png");
    ASSERT_TRUE(device.savePng(file));
    const TextureId native = device.loadTexture(file);
    EXPECT_EQ(device.loadTexture(file, 64, 64), native);
    EXPECT_EQ(device.textureSize(native), (PixelSize{400, 400}));
}

TEST_F(SdlRenderDeviceTest, WindowModeWithoutVideoFallsBackOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-video", SDL_HINT_OVERRIDE);
    SdlRenderDevice fallback(log, SdlRenderDevice::Mode::Window, {540, 960});
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_FALSE(fallback.hasWindow());
    EXPECT_EQ(fallback.outputSize(), (PixelSize{540, 960}));
    EXPECT_EQ(linesMentioning("Window unavailable"), 1);
    fallback.clear({1, 1, 1, 1});
    EXPECT_TRUE(near(pixel(fallback, {10, 10}), kWhite));
}

}  // namespace
}  // namespace qb
