// DrawBench: a 1080x1920 frame through SdlRenderDevice against the same draws issued to SDL
// directly.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/GameServices.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RectTransform.h"
#include "platform/render/SpriteMaskComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRenderer.h"

namespace qb {
namespace {

// Times the same picture drawn at three levels: by SDL calls in BareFrame, through the render
// device in DeviceFrame, and from a scene of components in EngineFrame. The differences between
// them show what each layer costs. scene() and line() supply shared positions, though EngineFrame
// builds its zigzag points itself, so a change to the picture must be made in each frame. Frames
// are constructed before the timed loops, which keeps loading out of the figures. Further
// benchmarks time masks, two ways to draw turned sprites, and a real window.
const std::string kData = QB_SOURCE_DIR "/tests/platform/sdl/data/";
constexpr int kWidth = 1080, kHeight = 1920, kSprites = 40;
const char* const kTexts[] = {"Level 12", "Tap the hidden key", "Well done!"};

// Positions and sizes are in screen pixels with y pointing down, so positive degrees turn
// clockwise.
struct Sprite {
    Vec2 center, size;
    float degrees;
    float alpha;
    bool ring;  // which of the two pictures
};

// 40 sprites on a grid; every third one turned.
std::vector<Sprite> scene() {
    std::vector<Sprite> sprites;
    // Five columns and eight rows. Sprite 36, for example, has column 1 and row 7, so its centre
    // is (340, 1700); it is a ring, turned by 36 * 17 % 360 = 252 degrees, with alpha 0.8.
    for (int i = 0; i < kSprites; ++i) {
        const bool ring = i % 2 == 0;
        sprites.push_back({{140.0f + float(i % 5) * 200, 160.0f + float(i / 5) * 220},
                           ring ? Vec2{260, 260} : Vec2{240, 120},
                           i % 3 == 0 ? float(i * 17 % 360) : 0.0f,
                           i % 4 == 0 ? 0.8f : 1.0f,
                           ring});
    }
    return sprites;
}

// Turns the half extents about the centre. The corners come in the order top left, top right,
// bottom right, bottom left as seen before turning, the same as in rectCorners. At 90 degrees the
// local corner (-120, -60) becomes (60, -120), which is clockwise on the screen.
std::array<Vec2, 4> cornersOf(const Sprite& s) {
    const float r = s.degrees * float(M_PI) / 180, cs = std::cos(r), sn = std::sin(r);
    const Vec2 half = s.size * 0.5f;
    const Vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] =
            s.center + Vec2{local[i].x * cs - local[i].y * sn, local[i].x * sn + local[i].y * cs};
    return corners;
}

std::array<Vec2, 4> rectCorners(float x, float y, float w, float h) {
    return {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
}

// A zigzag line 8 pixels wide, as the engine's line renderer hands it over: two triangles a
// segment.
std::vector<Vertex> line() {
    std::vector<Vertex> vertices;
    const Color colour{0.9f, 0.2f, 0.2f, 1};
    for (int i = 0; i < 10; ++i) {
        const Vec2 a{100.0f + float(i) * 88, 1700.0f + float(i % 2) * 60};
        const Vec2 b{100.0f + float(i + 1) * 88, 1700.0f + float((i + 1) % 2) * 60};
        const Vec2 d = b - a;
        // The normal is scaled to length 4, half the line's width. For the first segment d is (88,
        // 60), about 106.5 long, so n is about (-2.25, 3.31). The points are distinct, so the
        // length is not zero.
        const Vec2 n = Vec2{-d.y, d.x} * (4.0f / d.length());
        // Both triangles share the diagonal from a + n to b - n. Ten segments of six vertices give
        // 60 in all.
        for (Vec2 p : {a + n, b + n, b - n, a + n, b - n, a - n})
            vertices.push_back({p, colour, {}});
    }
    return vertices;
}

// The members depend on their order: the log comes before the device, and the device before the
// text renderer and textures made with it. Destruction runs the other way.
struct DeviceFrame {
    Log log;
    SdlRenderDevice device{log, SdlRenderDevice::Mode::Offscreen, {kWidth, kHeight}};
    SdlTextRenderer text{device, log};
    // The pictures are loaded at the size at which they are drawn, 260x260 and 240x120 for the
    // sprites, so the frame does not measure scaling.
    TextureId backdrop = device.loadTexture(kData + "backdrop.svg", kWidth, kHeight);
    TextureId ring = device.loadTexture(kData + "ring.svg", 260, 260);
    TextureId quadrants = device.loadTexture(kData + "quadrants.svg", 240, 120);
    std::vector<Sprite> sprites = scene();
    std::vector<Vertex> zigzag = line();

    void draw() {
        device.clear({0, 0, 0, 1});
        // Drawing order decides what lies on top: backdrop, sprites, texts, then the zigzag.
        device.drawQuad({backdrop, rectCorners(0, 0, kWidth, kHeight)});
        for (const Sprite& s : sprites)
            device.drawQuad({s.ring ? ring : quadrants, cornersOf(s), {}, {1, 1, 1, s.alpha}});
        float y = 1820;
        for (const char* words : kTexts) {
            const TextImage image = text.render(words, {48, 0, TextAlign::Center});
            // 540 is half the frame's width, so subtracting half the image's width centres the
            // text.
            device.drawQuad({image.texture,
                             rectCorners(540 - float(image.size.width) / 2, y,
                                         float(image.size.width), float(image.size.height)),
                             {},
                             {0.1f, 0.1f, 0.3f, 1}});
            y -= 1700;  // one text at the bottom, two at the top
        }
        device.drawTriangles(zigzag);
    }
};

// The same frame for SDL straight: textures made the same way, draw calls chosen by hand.
struct BareFrame {
    // The renderer draws into this surface in memory, so no window is needed. Surface, renderer
    // and textures must stay declared in this order, because svg() already uses the renderer while
    // the members are initialised.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* backdrop = svg("backdrop.svg", kWidth, kHeight);
    SDL_Texture* ring = svg("ring.svg", 260, 260);
    SDL_Texture* quadrants = svg("quadrants.svg", 240, 120);
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Vertex> zigzag;
    std::vector<Sprite> sprites = scene();

    BareFrame() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        TTF_Init();
        TTF_Font* font =
            TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 48, 0);
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        // Rendered once, in white, so that the colour modulation in draw() gives the final colour.
        // The wrap width 0 breaks lines at newlines alone.
        for (const char* words : kTexts)
            texts.push_back(
                texture(TTF_RenderUTF8_Blended_Wrapped(font, words, {255, 255, 255, 255}, 0)));
        TTF_CloseFont(font);
        // The colour is that of line() in bytes: 0.9 * 255 rounds to 230 and 0.2 * 255 is 51.
        for (const Vertex& v : line())
            zigzag.push_back({{v.position.x, v.position.y}, {230, 51, 51, 255}, {}});
    }
    // Textures go before the renderer that owns them, and the renderer before the surface it draws
    // into.
    ~BareFrame() {
        for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
        for (SDL_Texture* t : {backdrop, ring, quadrants}) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    SDL_Texture* svg(const char* name, int w, int h) {
        SDL_RWops* file = SDL_RWFromFile((kData + name).c_str(), "rb");
        SDL_Surface* image = IMG_LoadSizedSVG_RW(file, w, h);
        // The SVG loader leaves the stream open, so it is closed here; texture() then frees the
        // image.
        SDL_RWclose(file);
        return texture(image);
    }
    // Takes over the surface and frees it together with the converted copy. The conversion gives
    // pictures and texts one pixel format with alpha.
    SDL_Texture* texture(SDL_Surface* image) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, argb);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(image);
        return t;
    }

    void draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (const Sprite& s : sprites) {
            SDL_Texture* t = s.ring ? ring : quadrants;
            // The modulation stays with the texture, and sprites share two textures, so it is set
            // even for an opaque sprite; otherwise the 0.8 (204) of an earlier one would remain.
            SDL_SetTextureAlphaMod(t, Uint8(s.alpha * 255));
            const SDL_FRect dst{s.center.x - s.size.x / 2, s.center.y - s.size.y / 2, s.size.x,
                                s.size.y};
            // Unturned sprites take the plain copy. With a null centre the turning copy rotates
            // about the middle of dst, clockwise, which matches cornersOf.
            if (s.degrees != 0)
                SDL_RenderCopyExF(renderer, t, nullptr, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        float y = 1820;
        for (SDL_Texture* t : texts) {
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            // The text tint of DeviceFrame in bytes: 0.1 * 255 rounds to 26 and 0.3 * 255 to 77.
            SDL_SetTextureColorMod(t, 26, 26, 77);
            const SDL_FRect dst{540 - float(w) / 2, y, float(w), float(h)};
            SDL_RenderCopyF(renderer, t, nullptr, &dst);
            y -= 1700;
        }
        // With no texture and no indices, each three vertices form a triangle, the layout line()
        // produces.
        SDL_RenderGeometry(renderer, nullptr, zigzag.data(), int(zigzag.size()), nullptr, 0);
    }
};

// The same frame as a scene: sprite renderers through a camera at 100 pixels per unit, UI texts
// on a canvas, a line renderer; drawn by the engine's frame renderer.
struct EngineFrame {
    Log log;
    Trace trace;
    GameServices game{setup(), {}, log, trace};
    Engine& engine = game.engine();

    // Static because it runs while the members are still being initialised. No scenes are listed,
    // as the constructor builds the objects, and the assets root lets them name pictures by bare
    // file name.
    static GameSetup setup() {
        GameSetup s;
        s.display = GameSetup::Display::Offscreen;
        s.screen = {kWidth, kHeight};
        s.assetsRoot = kData;
        s.scenes = {};
        return s;
    }
    // Divides by 100 pixels per unit and flips y, which points up in the world: pixel (540, 960)
    // becomes (5.4, -9.6).
    static Vec3 world(Vec2 pixel) { return {pixel.x / 100, -pixel.y / 100, 0}; }
    SpriteRenderer& sprite(const char* file, Vec2 centre, float scale, float degrees, float alpha,
                           int order) {
        GameObject& o = engine.createObject(file);
        o.transform().setLocalPosition(world(centre));
        o.transform().setLocalRotation(-degrees);  // screen degrees turn clockwise
        auto* r = o.addComponent<SpriteRenderer>();
        r->sprite.path = file;
        // A larger scale means fewer pixels per unit and so a larger picture: at 2.6, 100 picture
        // pixels cover 2.6 units, or 260 pixels on the screen.
        r->sprite.pixelsPerUnit = 100 / scale;
        r->tint.a = alpha;
        r->sortingOrder = order;
        return *r;
    }
    explicit EngineFrame(int maskedSprites = 0) {
        GameObject& cam = engine.createObject("Camera");
        // Puts the camera over the middle of the picture, at (5.4, -9.6). The size 9.6 is half the
        // view's height: 19.2 units make 1920 pixels.
        cam.transform().setLocalPosition({kWidth / 200.0f, -kHeight / 200.0f, -10});
        cam.addComponent<Camera>()->orthographicSize = kHeight / 200.0f;
        sprite("backdrop.svg", {kWidth / 2.0f, kHeight / 2.0f}, 1, 0, 1, 0);
        for (const Sprite& s : scene())
            sprite(s.ring ? "ring.svg" : "quadrants.svg", s.center, s.ring ? 2.6f : 3.0f, s.degrees,
                   s.alpha, 1);
        // The masked sprites have sorting order 2, between the plain sprites at 1 and the zigzag
        // at 3.
        if (maskedSprites > 0) {
            GameObject& mask = engine.createObject("Mask");
            mask.transform().setLocalPosition(world({540, 960}));
            mask.transform().setLocalScale({4, 4, 1});
            mask.addComponent<SpriteMaskComponent>()->sprite.path = "ring.svg";
            for (int i = 0; i < maskedSprites; ++i)
                sprite("quadrants.svg", {540.0f + float(i) * 40, 920}, 6, 0, 1, 2).maskInteraction =
                    MaskInteraction::VisibleInsideMask;
        }
        auto* zigzag = engine.createObject("Line").addComponent<LineRenderer>();
        // 0.08 units are the 8 pixels of line().
        zigzag->width = 0.08f;
        zigzag->tint = {0.9f, 0.2f, 0.2f, 1};
        // Eleven points, hence the inclusive bound, make the ten segments of line().
        for (int i = 0; i <= 10; ++i)
            zigzag->points.push_back(world({100.0f + float(i) * 88, 1700.0f + float(i % 2) * 60}));
        zigzag->sortingOrder = 3;
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        float y = 1820;
        for (const char* words : kTexts) {
            GameObject& label = engine.createObject(words, &canvas.transform());
            auto* rt = label.addComponent<RectTransform>();
            // Anchor and pivot sit at the top centre, so a label hangs down from its position and
            // the pixel y enters negated.
            rt->anchorMin = rt->anchorMax = {0.5f, 1};
            rt->pivot = {0.5f, 1};
            rt->anchoredPosition = {0, -y};
            rt->sizeDelta = {1000, 80};
            auto* t = label.addComponent<Text>();
            t->setText(words);
            t->block.fontSize = 48;
            t->block.alignment = TextAnchor::UpperCenter;
            t->setColor({0.1f, 0.1f, 0.3f, 1});
            y -= 1700;
        }
        // One frame runs before timing starts, so that first-frame work stays out of the loop,
        // which calls present() alone.
        engine.frame(1.0 / 60);
    }
};

void BM_SceneFrameThroughEngine(benchmark::State& state) {
    EngineFrame scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.game.present();
    // The label names the count 5 itself, so it must change together with the Arg below.
    state.SetLabel(state.range(0) ? "with 5 masked sprites" : "the bare-SDL frame's draws");
}
BENCHMARK(BM_SceneFrameThroughEngine)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FrameThroughDevice(benchmark::State& state) {
    DeviceFrame frame;
    for (auto _ : state) {
        frame.draw();
        frame.device.present();
        frame.text.endFrame();
    }
}
BENCHMARK(BM_FrameThroughDevice)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FrameStraightToSdl(benchmark::State& state) {
    BareFrame frame;
    for (auto _ : state) {
        frame.draw();
        // SDL may queue draw calls until the present, so it belongs inside the timed loop.
        SDL_RenderPresent(frame.renderer);
    }
}
BENCHMARK(BM_FrameStraightToSdl)->Unit(benchmark::kMillisecond)->MinTime(2);

// The frame plus range(0) sprites drawn, with range(1), inside a 400x400 ring mask: the
// difference between the two is what the mask costs.
void BM_FrameWithMaskedGroup(benchmark::State& state) {
    DeviceFrame frame;
    // The mask covers x 340 to 740 and y 760 to 1160, centred on the frame.
    const SpriteMask mask{{frame.ring, rectCorners(340, 760, 400, 400)}};
    const bool masked = state.range(1) == 1;
    for (auto _ : state) {
        frame.draw();
        if (masked) frame.device.beginMask(std::span(&mask, 1), MaskVisibility::Inside);
        // Sprites step 40 pixels to the right and overlap the mask: the first spans x 300 to 780,
        // the fifth 460 to 940. The unmasked run draws the same quads.
        for (int i = 0; i < state.range(0); ++i)
            frame.device.drawQuad(
                {frame.quadrants, rectCorners(300.0f + float(i) * 40, 800, 480, 240)});
        if (masked) frame.device.endMask();
        frame.device.present();
    }
    state.SetLabel(masked ? "masked" : "unmasked");
}
// Gives four runs: one and five sprites, each without and with the mask.
BENCHMARK(BM_FrameWithMaskedGroup)
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// Why turned rectangles are blitted: 20 turned 300x300 sprites each way, straight to SDL.
void BM_TurnedSprites(benchmark::State& state) {
    const bool geometry = state.range(0) == 1;
    BareFrame frame;
    SDL_Texture* t = frame.ring;
    for (auto _ : state) {
        SDL_RenderClear(frame.renderer);
        for (int i = 0; i < 20; ++i) {
            // The angles run from 10 to 143 degrees in steps of 7 and miss 90, so no sprite ends
            // up as an upright rectangle.
            const Sprite s{{150.0f + float(i % 4) * 260, 200.0f + float(i / 4) * 340},
                           {300, 300},
                           10.0f + float(i) * 7,
                           1,
                           true};
            if (geometry) {
                const auto c = cornersOf(s);
                const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, {255, 255, 255, 255}, {0, 0}},
                                         {{c[1].x, c[1].y}, {255, 255, 255, 255}, {1, 0}},
                                         {{c[2].x, c[2].y}, {255, 255, 255, 255}, {1, 1}},
                                         {{c[3].x, c[3].y}, {255, 255, 255, 255}, {0, 1}}};
                // Two triangles along the diagonal from corner 0 to corner 2; the texture
                // coordinates follow the corner order of cornersOf.
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(frame.renderer, t, v, 4, indices, 6);
            } else {
                const SDL_FRect dst{s.center.x - 150, s.center.y - 150, 300, 300};
                SDL_RenderCopyExF(frame.renderer, t, nullptr, &dst, s.degrees, nullptr,
                                  SDL_FLIP_NONE);
            }
        }
        SDL_RenderPresent(frame.renderer);
    }
    state.SetLabel(geometry ? "SDL_RenderGeometry" : "SDL_RenderCopyExF");
}
BENCHMARK(BM_TurnedSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 540x960 window frame (the default window), when a display is there: needs to stay under 16.7
// ms.
void BM_WindowFrame(benchmark::State& state) {
    Log log;
    log.setQuiet(true);
    SdlRenderDevice device(log, SdlRenderDevice::Mode::Window, {540, 960});
    // Without a display the benchmark is reported as skipped, and returns before its loop.
    if (!device.hasWindow()) {
        state.SkipWithError("no display");
        return;
    }
    // Loaded at half the size used in the large frame, to match the halved sprites below.
    TextureId backdrop = device.loadTexture(kData + "backdrop.svg", 540, 960);
    TextureId ring = device.loadTexture(kData + "ring.svg", 130, 130);
    TextureId quadrants = device.loadTexture(kData + "quadrants.svg", 120, 60);
    std::vector<Sprite> sprites = scene();
    for (auto _ : state) {
        device.clear({0, 0, 0, 1});
        device.drawQuad({backdrop, rectCorners(0, 0, 540, 960)});
        // Taken by copy: halving the stored sprites would shrink them again with each frame. The
        // centre (340, 1700), for example, becomes (170, 850).
        for (Sprite s : sprites) {
            s.center = s.center * 0.5f;
            s.size = s.size * 0.5f;
            device.drawQuad({s.ring ? ring : quadrants, cornersOf(s), {}, {1, 1, 1, s.alpha}});
        }
        device.present();
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace qb

BENCHMARK_MAIN();
