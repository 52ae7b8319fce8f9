// SdlRenderDevice: textures, quads (blits, or mapped into the frame where SDL is slow), triangles,
// clip and masks.
#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/base/Log.h"

namespace qb {

namespace {

constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;  // the 0xAARRGGBB of the interface
constexpr Uint32 kOpaque = 0xFF000000u;

Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

SDL_Rect toSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

PixelRect intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<PixelRect> within(std::optional<PixelRect> a, std::optional<PixelRect> b) {
    if (!a || !b) return a ? a : b;
    return intersect(*a, *b);
}

PixelRect unite(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect boundsOf(const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left,
            static_cast<int>(std::ceil(y1)) - top};
}

// The pixels a draw within `bounds` may touch: SDL places a copy by truncating its rectangle,
// and a copy at its own size may overhang by part of a pixel.
PixelRect reachOf(PixelRect bounds) {
    if (bounds.empty()) return bounds;
    return {bounds.x - 2, bounds.y - 2, bounds.w + 4, bounds.h + 4};
}

// How a quad lies: its edges from the first corner, and whether it is an upright rectangle.
struct QuadShape {
    Vec2 across, down;
    float width, height, tolerance;
    bool parallelogram, upright;
};

QuadShape shapeOf(const std::array<Vec2, 4>& c) {
    QuadShape s;
    s.across = c[1] - c[0], s.down = c[3] - c[0];
    s.width = s.across.length(), s.height = s.down.length();
    s.tolerance = 1e-3f * std::max(s.width, s.height);
    s.parallelogram = (c[2] - (c[1] + s.down)).length() <= s.tolerance;
    s.upright = std::abs(s.across.y) <= s.tolerance && std::abs(s.down.x) <= s.tolerance &&
                s.across.x > 0 && s.down.y > 0;
    return s;
}

// Where an upright quad's copy goes. Sizes a hair off whole pixels (world-to-screen arithmetic)
// are snapped to them: the software renderer truncates the size, and one pixel short turns a
// plain copy into a scaled one. A picture rasterised for this size lands within a pixel of it
// (its size is rounded to whole texels): it is copied at its own size.
SDL_FRect uprightRect(const std::array<Vec2, 4>& c, const QuadShape& shape, PixelRect source) {
    auto snap = [](float v) {
        const float whole = std::round(v);
        return std::abs(v - whole) < 0.01f ? whole : v;
    };
    auto own = [](float v, int texels) { return std::abs(v - texels) < 1 ? float(texels) : v; };
    const Vec2 center = (c[0] + c[2]) * 0.5f;
    const float w = snap(own(shape.width, source.w)), h = snap(own(shape.height, source.h));
    return {snap(center.x - w * 0.5f), snap(center.y - h * 0.5f), w, h};
}

// The scaled blit maps a cut-off part back to whole texels: under two texels it loses the draw.
// Such slivers are small, so mapping them costs little.
bool isSliver(PixelRect visible, PixelRect bounds, PixelRect source, const QuadShape& shape) {
    return visible != bounds && (float(visible.w) * float(source.w) < 2 * shape.width ||
                                 float(visible.h) * float(source.h) < 2 * shape.height);
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Texels {
    bool opaque = false;            // every texel has full alpha
    std::optional<Uint32> uniform;  // every texel is this one
};

Texels scan(const SDL_Surface& argb) {
    const Uint32 firstTexel = *static_cast<const Uint32*>(argb.pixels);
    Texels found{true, firstTexel};
    Uint32 all = ~0u;  // every texel so far ANDed: its alpha byte is full only if theirs all are
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                          size_t(y) * size_t(argb.pitch));
        if (found.uniform && std::find_if(row, row + argb.w, [&](Uint32 texel) {
                                 return texel != firstTexel;
                             }) != row + argb.w)
            found.uniform.reset();
        for (int x = 0; x < argb.w; ++x) all &= row[x];  // a loop the compiler vectorises
        found.opaque = all >= kOpaque;
        if (!found.opaque && !found.uniform) break;
    }
    return found;
}

bool isSvg(SDL_RWops* file) {
    return !IMG_isPNG(file) && !IMG_isJPG(file) && IMG_isSVG(file);
}

// An SVG is rasterised to fit the box; a bitmap loads at its own size. The file stays open.
SDL_Surface* decode(SDL_RWops* file, bool svg, int pixelWidth, int pixelHeight) {
    return svg ? IMG_LoadSizedSVG_RW(file, pixelWidth, pixelHeight) : IMG_Load_RW(file, 0);
}

std::string textureKey(const std::string& path, int width, int height) {
    return path + '|' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(Log& log, Mode mode, PixelSize size) : RenderDevice(log) {
    if (mode == Mode::Window) {
        // The software renderer presents through the window's own surface; without this hint SDL
        // would bring up a GL context (Mesa's llvmpipe under X11) only to show that surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The game takes no typed text, so X's input method needs no compose table: reading the
        // locale's (thousands of lines, a character at a time) took about 8 ms of the start.
        setenv("XCOMPOSEFILE", "/dev/null", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("Qimbrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, SDL_WINDOW_RESIZABLE);
            if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            log_.write(std::string("Window unavailable, drawing offscreen: ") + SDL_GetError());
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
            if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    if (!renderer_) openOffscreen(size);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::openOffscreen(PixelSize size) {
    // RGB888: blending into a surface with alpha would leave the frame's alpha below opaque.
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(size.width, 1), std::max(size.height, 1),
                                            32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
}

SdlRenderDevice::~SdlRenderDevice() {
    dropSpares();
    for (const Texture& texture : textures_)
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    if (maskTarget_) SDL_DestroyTexture(maskTarget_);
    if (restoreLayer_) SDL_DestroyTexture(restoreLayer_);
    SDL_DestroyRenderer(renderer_);
    if (frame_) SDL_FreeSurface(frame_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

uint32_t SdlRenderDevice::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

Vec2 SdlRenderDevice::windowToOutput(Vec2 windowPoint) const {
    if (!window_) return windowPoint;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const PixelSize output = outputSize();
    if (width <= 0 || height <= 0) return windowPoint;
    return {windowPoint.x * static_cast<float>(output.width) / static_cast<float>(width),
            windowPoint.y * static_cast<float>(output.height) / static_cast<float>(height)};
}

int SdlRenderDevice::refreshRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

PixelSize SdlRenderDevice::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

TextureId SdlRenderDevice::loadTexture(const std::string& path, int pixelWidth, int pixelHeight) {
    const std::string key = textureKey(path, pixelWidth, pixelHeight);
    if (auto known = loaded_.find(key); known != loaded_.end()) return known->second;
    if (failed_.contains(path)) return {};

    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file) {
        const bool svg = isSvg(file);
        if (!svg) {
            // A bitmap has one size: every requested size shares its texture.
            if (auto native = loaded_.find(textureKey(path, 0, 0)); native != loaded_.end()) {
                SDL_RWclose(file);
                return loaded_[key] = native->second;
            }
        }
        SDL_Surface* surface = decode(file, svg, pixelWidth, pixelHeight);
        SDL_RWclose(file);
        const TextureId id = addTexture(surface);
        if (id.valid()) {
            if (!svg) loaded_[textureKey(path, 0, 0)] = id;
            return loaded_[key] = id;
        }
    }
    log_.write("Texture not loaded: " + path + " (" + SDL_GetError() + ")");
    failed_.insert(path);
    return {};
}

std::optional<PixelImage> SdlRenderDevice::loadPixels(const std::string& path, int pixelWidth,
                                                      int pixelHeight) {
    std::optional<PixelImage> image = decodePixels(path, pixelWidth, pixelHeight);
    if (!image) log_.write("Pixels not loaded: " + path + " (" + SDL_GetError() + ")");
    return image;
}

// SDL keeps its error text per thread, and nothing here touches the renderer.
std::optional<PixelImage> SdlRenderDevice::decodePixels(const std::string& path, int pixelWidth,
                                                        int pixelHeight) const {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? decode(file, isSvg(file), pixelWidth, pixelHeight) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) return std::nullopt;
    // Converted straight into the image: a screen-sized picture is not held three times over.
    PixelImage image{{surface->w, surface->h},
                     std::vector<uint32_t>(size_t(surface->w) * size_t(surface->h))};
    const bool converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, kTextureFormat, image.pixels.data(), surface->w * 4) == 0;
    SDL_FreeSurface(surface);
    if (!converted) return std::nullopt;
    return image;
}

TextureId SdlRenderDevice::createTextureFromImageData(std::span<const uint8_t> encoded) {
    SDL_RWops* memory = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    const TextureId id = addTexture(memory ? IMG_Load_RW(memory, 1) : nullptr);
    if (!id.valid()) log_.write(std::string("Image data not decoded: ") + SDL_GetError());
    return id;
}

TextureId SdlRenderDevice::createTextureFromPixels(int width, int height,
                                                   std::span<const uint32_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        log_.write("Texture pixels do not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return {};
    }
    return addTexture(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.data()), width, height, 32, width * 4, kTextureFormat));
}

TextureId SdlRenderDevice::createTexture(int width, int height) {
    const std::vector<uint32_t> transparent(
        static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0);
    return createTextureFromPixels(width, height, transparent);
}

TextureId SdlRenderDevice::addTexture(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* argb = surface->format->format == kTextureFormat
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
    SDL_Texture* texture = nullptr;
    if (argb && argb->w > 0 && argb->h > 0) {
        const auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Spare& each) {
            return each.size == PixelSize{argb->w, argb->h};
        });
        if (spare != spare_.end()) {
            texture = spare->sdl;
            spare_.erase(spare);
        } else {
            // Streaming: mapQuad reads the texels where the software renderer keeps them.
            texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING,
                                        argb->w, argb->h);
        }
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    const PixelSize size = argb ? PixelSize{argb->w, argb->h} : PixelSize{};
    const Texels texels = texture ? scan(*argb) : Texels{};
    if (argb && argb != surface) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    if (!texture) return {};
    textures_.push_back({texture, size, texels.opaque, texels.uniform});
    return {static_cast<uint32_t>(textures_.size())};
}

void SdlRenderDevice::dropSpares() {
    for (const Spare& spare : spare_) SDL_DestroyTexture(spare.sdl);
    spare_.clear();
}

const SdlRenderDevice::Texture* SdlRenderDevice::find(TextureId texture) const {
    if (!texture.valid() || texture.value > textures_.size()) return nullptr;
    const Texture& found = textures_[texture.value - 1];
    return found.sdl ? &found : nullptr;
}

void SdlRenderDevice::updateTexture(TextureId texture, PixelRect area,
                                    std::span<const uint32_t> pixels) {
    const Texture* found = find(texture);
    if (!found || area.empty() ||
        intersect(area, {0, 0, found->size.width, found->size.height}) != area ||
        pixels.size() < static_cast<size_t>(area.w) * static_cast<size_t>(area.h))
        return;
    const SDL_Rect rect = toSdl(area);
    SDL_UpdateTexture(found->sdl, &rect, pixels.data(), area.w * 4);
    Texture& edited = textures_[texture.value - 1];
    edited.opaque = false;  // the new texels may be neither
    edited.uniform.reset();
    ++edited.edits;
}

PixelSize SdlRenderDevice::textureSize(TextureId texture) const {
    const Texture* found = find(texture);
    return found ? found->size : PixelSize{};
}

void SdlRenderDevice::destroyTexture(TextureId texture) {
    if (!find(texture)) return;
    Texture& slot = textures_[texture.value - 1];
    // A few are enough for a level change; without presents (a game run headless without
    // drawing) the oldest go at once.
    constexpr size_t kMaxSpares = 4;
    if (spare_.size() == kMaxSpares) {
        SDL_DestroyTexture(spare_.front().sdl);
        spare_.erase(spare_.begin());
    }
    spare_.push_back({slot.size, slot.sdl});
    slot = {};
    std::erase_if(loaded_, [&](const auto& entry) { return entry.second == texture; });
}

// The clear waits for the next draw: a frame that starts with an opaque picture over all of it
// (a level's background) is never cleared.
void SdlRenderDevice::clear(Color color) {
    pendingClear_ = color;
    if (!masking_) return;
    saveUnder(mask_.region);  // a clear ignores the clip
    settleClear();
}

void SdlRenderDevice::settleClear() {
    if (!pendingClear_) return;
    const SDL_Color c = toSdl(*pendingClear_);
    pendingClear_.reset();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawQuad(const TexturedQuad& quad) {
    const Texture* texture = find(quad.texture);
    if (!texture) return;
    if (masking_ && copyUnderMask(*texture, quad)) return;
    if (masking_) saveUnder(intersect(reachOf(boundsOf(quad.corners)), visibleArea()));
    copyQuad(*texture, quad, visibleArea());
}

PixelRect SdlRenderDevice::visibleArea() const {
    const PixelSize output = outputSize();
    const PixelRect whole{0, 0, output.width, output.height};
    return activeClip_ ? intersect(*activeClip_, whole) : whole;
}

// An upright rectangle goes through the blitter (a plain colour as a fill); a turned or skewed
// one is mapped texel by texel straight into the frame. SDL's rotated copy would make a
// surface per draw and its triangles cost several times as much.
void SdlRenderDevice::copyQuad(const Texture& texture, const TexturedQuad& quad, PixelRect area) {
    const PixelRect whole{0, 0, texture.size.width, texture.size.height};
    const PixelRect source = quad.source.empty() ? whole : intersect(quad.source, whole);
    const auto& c = quad.corners;
    const PixelRect bounds = boundsOf(c);
    const PixelRect visible = intersect(bounds, area);
    if (source.empty() || visible.empty()) return;
    const QuadShape shape = shapeOf(c);
    const Vec2 across = shape.across, down = shape.down;
    const float width = shape.width, height = shape.height;
    const bool upright = shape.upright, parallelogram = shape.parallelogram;
    if (width <= 0 || height <= 0) return;
    const SDL_Color tint = toSdl(quad.tint);
    // Masks are copied unblended, so the mask target holds each texel's own alpha.
    const bool blend = !drawingMasks_ && !(texture.opaque && tint.a == 255);
    SDL_SetTextureBlendMode(texture.sdl, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);

    const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // Only a plain opaque copy can stand in for the clear before it (copyAtOwnSize decides).
    if (!upright || blend || modulated || texture.uniform) settleClear();
    if (!upright) {
        if (parallelogram && mapQuad(texture, quad, source, visible, tint, blend)) return;
        SDL_SetTextureColorMod(texture.sdl, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.sdl, tint.a);
        const bool rectangle =
            parallelogram && std::abs(dot(across, down)) <= 1e-4f * width * height;
        if (!rectangle) return drawAsTriangles(texture, quad, source, tint);
        // A turned mask into the mask target: SDL's turned copy.
        const Vec2 center = (c[0] + c[2]) * 0.5f;
        const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        const SDL_Rect src = toSdl(source);
        const double angle = std::atan2(across.y, across.x) * 180.0 / M_PI;
        SDL_RenderCopyExF(renderer_, texture.sdl, &src, &dst, angle, nullptr,
                          cross(across, down) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    const bool sliver = isSliver(visible, bounds, source, shape);
    if (sliver) settleClear();
    if (sliver && mapQuad(texture, quad, source, visible, tint, blend)) return;
    const SDL_FRect dst = uprightRect(c, shape, source);
    const float w = dst.w, h = dst.h;
    if (texture.uniform) {
        // One colour stretched (a dim overlay): a fill blends the same pixels as the scaled blit,
        // without reading a texel for each.
        const Uint32 texel = *texture.uniform;
        auto mod = [](Uint32 channel, Uint8 by) { return static_cast<Uint8>(channel * by / 255); };
        const SDL_Color colour{mod(texel >> 16 & 0xFF, tint.r), mod(texel >> 8 & 0xFF, tint.g),
                               mod(texel & 0xFF, tint.b), mod(texel >> 24, tint.a)};
        if (fill(dst, area, colour, blend)) return;
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // SDL's modulating blitter reads every channel through its generic path, several times
    // slower than these loops of the same arithmetic; an opaque copy at its own size is rows of
    // memcpy, and an untinted blended one copies its opaque texels and blends the rest by SDL's
    // own plain alpha formula.
    const bool ownSize = w == float(source.w) && h == float(source.h);
    if (ownSize && copyAtOwnSize(texture, source, dst, area, tint, blend)) return;
    // Stretched over every pixel of the frame (a background at a size it was not rasterised
    // for), an opaque copy replaces them all, as one at its own size does.
    const PixelSize output = outputSize();
    if (!blend && !modulated && directFrame() &&
        area == PixelRect{0, 0, output.width, output.height} && dst.x <= 0 && dst.y <= 0 &&
        dst.x + dst.w >= float(output.width) && dst.y + dst.h >= float(output.height))
        pendingClear_.reset();
    settleClear();
    // SDL scales a copy reaching past the output through a surface of the whole copy's size, made
    // for each draw.
    const bool pastOutput = dst.x < 0 || dst.y < 0 || dst.x + dst.w > float(output.width) ||
                            dst.y + dst.h > float(output.height);
    if (!ownSize && (modulated || pastOutput) &&
        mapQuad(texture, quad, source, visible, tint, blend))
        return;
    if (!ownSize && !modulated && stretchIntoFrame(texture, source, dst, area, blend)) return;
    SDL_SetTextureColorMod(texture.sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.sdl, tint.a);
    const SDL_Rect src = toSdl(source);
    SDL_RenderCopyF(renderer_, texture.sdl, &src, &dst);
}

SDL_Surface* SdlRenderDevice::directFrame() {
    if (drawingMasks_) return nullptr;
    SDL_Surface* frame = frame_ ? frame_ : SDL_GetWindowSurface(window_);
    return frame && frame->format->format == SDL_PIXELFORMAT_RGB888 ? frame : nullptr;
}

namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline Uint32 div255(Uint32 x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Two pixels' bytes, each scaled by keep / 255 rounded down as div255 rounds: every byte gets a
// 16-bit lane of its own, so one multiply scales four of them.
[[gnu::always_inline]] inline uint64_t scaledBytes(uint64_t two, uint64_t keep) {
    constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull, kOnes = 0x0001000100010001ull;
    auto scale = [&](uint64_t lanes) {
        const uint64_t x = lanes * keep;
        return (x + kOnes + (x >> 8 & kLanes)) >> 8 & kLanes;
    };
    return scale(two & kLanes) | scale(two >> 8 & kLanes) << 8;
}

// A texel modulated by a colour and blended over an RGB888 pixel as SDL's modulating blitters do
// it: modulated, premultiplied, then the rest of the destination added, each step rounded down.
struct Modulation {
    Uint32 r, g, b, a;
    bool colour, alpha;  // which parts differ from white
    bool blend;          // false: the texel is copied (an opaque picture drawn opaque)
    bool copies() const { return !blend && !colour && !alpha; }  // plot keeps the colour bytes
    explicit Modulation(SDL_Color c, bool blending)
        : r(c.r),
          g(c.g),
          b(c.b),
          a(c.a),
          colour(c.r != 255 || c.g != 255 || c.b != 255),
          alpha(c.a != 255),
          blend(blending) {}
};

[[gnu::always_inline]] inline void plot(Uint32& pixel, Uint32 texel, const Modulation& m) {
    Uint32 a = m.blend ? texel >> 24 : 255;
    if (m.alpha) a = div255(a * m.a);
    if (a == 0) return;
    Uint32 r = texel >> 16 & 0xFF, g = texel >> 8 & 0xFF, b = texel & 0xFF;
    if (m.colour) r = div255(r * m.r), g = div255(g * m.g), b = div255(b * m.b);
    const Uint32 colour = r << 16 | g << 8 | b;
    pixel =
        a < 255
            ? static_cast<Uint32>(scaledBytes(colour, a) + scaledBytes(pixel & 0xFFFFFF, 255 - a))
            : colour;
}

inline Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     size_t(y) * size_t(surface->pitch));
}

inline const Uint32& texelAt(const void* texels, int pitch, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(texels) +
                                           size_t(y) * size_t(pitch))[x];
}

// Texels blended over a row by their own alpha as SDL's plain blend does it: each channel
// (s * a >> 8) + (d * (255 - a) >> 8), an opaque texel copied and a clear one skipped.
void blendTexels(Uint32* row, const Uint32* texels, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), bytes = _mm_set1_epi16(0xFF);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    auto mix = [&](__m128i texels, __m128i pixels) {  // two pixels, a 16-bit lane a byte
        __m128i alpha = _mm_shufflelo_epi16(texels, 0xFF);
        alpha = _mm_shufflehi_epi16(alpha, 0xFF);
        const __m128i own = _mm_srli_epi16(_mm_mullo_epi16(texels, alpha), 8);
        const __m128i rest =
            _mm_srli_epi16(_mm_mullo_epi16(pixels, _mm_xor_si128(alpha, bytes)), 8);
        return _mm_add_epi16(own, rest);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        const __m128i alphas = _mm_and_si128(four, opaque);
        const __m128i full = _mm_cmpeq_epi32(alphas, opaque);
        const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
        const int fullMask = _mm_movemask_epi8(full), clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF) continue;
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        if (fullMask == 0xFFFF) {
            _mm_storeu_si128(at, four);
            continue;
        }
        const __m128i under = _mm_loadu_si128(at);
        const __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi8(under, zero)),
                             mix(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(under, zero)));
        const __m128i kept = _mm_or_si128(_mm_and_si128(full, four), _mm_and_si128(clear, under));
        _mm_storeu_si128(at,
                         _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(full, clear), mixed)));
    }
#endif
    for (; x < count; ++x) {
        const Uint32 texel = texels[x], a = texel >> 24;
        if (a == 0) continue;
        if (a == 255) {
            row[x] = texel;
            continue;
        }
        Uint32 mixed = 0;
        for (int shift = 0; shift < 24; shift += 8)
            mixed |=
                (((texel >> shift & 0xFF) * a >> 8) + ((row[x] >> shift & 0xFF) * (255 - a) >> 8))
                << shift;
        row[x] = mixed;
    }
}

}  // namespace

// Where SDL would put a copy at its own size: the float rectangle truncated, then clipped.
bool SdlRenderDevice::copyAtOwnSize(const Texture& texture, PixelRect source, SDL_FRect dst,
                                    PixelRect area, SDL_Color tint, bool blend) {
    SDL_Surface* frame = directFrame();
    if (!frame) return false;
    const PixelRect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), source.w, source.h};
    const PixelRect drawn = intersect(placed, intersect(area, {0, 0, frame->w, frame->h}));
    if (drawn.empty()) return true;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl, nullptr, &texels, &pitch) != 0) return false;
    const Modulation m(tint, blend);
    const bool copy = !blend && !m.colour;  // the frame ignores the texels' alpha byte
    if (copy && drawn == PixelRect{0, 0, frame->w, frame->h})
        pendingClear_.reset();  // every pixel is replaced
    settleClear();
    SDL_RenderFlush(renderer_);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        Uint32* row = rowOf(frame, y) + drawn.x;
        const Uint32* from =
            &texelAt(texels, pitch, source.x + drawn.x - placed.x, source.y + y - placed.y);
        if (copy) {
            std::memcpy(row, from, size_t(drawn.w) * 4);
            continue;
        }
        if (blend && !m.colour && !m.alpha) {
            blendTexels(row, from, drawn.w);
            continue;
        }
        for (int x = 0; x < drawn.w; ++x) plot(row[x], from[x], m);
    }
    SDL_UnlockTexture(texture.sdl);
    return true;
}

// The runs of row y between from and to that the mask in force leaves visible, in order.
template <typename Copy>
void SdlRenderDevice::forShownRuns(int y, int from, int to, Copy copy) const {
    const PixelRect& region = mask_.region;
    const bool outside = mask_.visibility == MaskVisibility::Outside;
    const int r0 = std::max(from, region.x), r1 = std::min(to, region.x + region.w);
    if (y < region.y || y >= region.y + region.h || r0 >= r1) {
        if (outside && from < to) copy(from, to);  // inside, the clip keeps draws in the region
        return;
    }
    if (outside && from < r0) copy(from, r0);
    const uint8_t shown = outside ? 0 : 1;  // the coverage byte of a pixel the mask shows
    const uint8_t* cover = &coverage_.inside[size_t(y - region.y) * size_t(region.w)] - region.x;
    auto find = [&](int x, uint8_t value) {
        const void* at = std::memchr(cover + x, value, size_t(r1 - x));
        return at ? static_cast<int>(static_cast<const uint8_t*>(at) - cover) : r1;
    };
    for (int x = find(r0, shown); x < r1;) {
        const int end = find(x, shown ^ 1);
        copy(x, end);
        x = end < r1 ? find(end, shown) : r1;
    }
    if (outside && r1 < to) copy(r1, to);
}

// An opaque picture copied under a mask (a scene opening through a circle) writes only the pixels
// the mask shows, at its own size run by run: nothing is saved for it or put back, and what the
// mask hides is never touched. The same pixels as copyQuad's copy through saveUnder and endMask.
bool SdlRenderDevice::copyUnderMask(const Texture& texture, const TexturedQuad& quad) {
    SDL_Surface* frame = directFrame();
    const SDL_Color tint = toSdl(quad.tint);
    if (!frame || !texture.opaque || texture.uniform || (tint.r & tint.g & tint.b & tint.a) != 255)
        return false;
    const PixelRect whole{0, 0, texture.size.width, texture.size.height};
    const PixelRect source = quad.source.empty() ? whole : intersect(quad.source, whole);
    const QuadShape shape = shapeOf(quad.corners);
    const PixelRect area = intersect(visibleArea(), {0, 0, frame->w, frame->h});
    const PixelRect bounds = boundsOf(quad.corners), visible = intersect(bounds, area);
    if (source.empty() || !shape.upright || shape.width <= 0 || shape.height <= 0 ||
        isSliver(visible, bounds, source, shape))
        return false;
    const SDL_FRect dst = uprightRect(quad.corners, shape, source);
    if (dst.w != float(source.w) || dst.h != float(source.h)) {
        // Scaled past the output, copyQuad maps it; with straight rows and columns the mapping
        // steps along rows, where each pixel is tested.
        const auto& c = quad.corners;
        const PixelSize output = outputSize();
        const bool pastOutput = dst.x < 0 || dst.y < 0 || dst.x + dst.w > float(output.width) ||
                                dst.y + dst.h > float(output.height);
        if (!pastOutput || c[1].y != c[0].y || c[3].x != c[0].x) return false;
        copyShownOnly_ = true;
        const bool mapped = mapQuad(texture, quad, source, visible, tint, false);
        copyShownOnly_ = false;
        return mapped;
    }
    const PixelRect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), source.w, source.h};
    const PixelRect drawn = intersect(placed, area);
    if (visible.empty() || drawn.empty()) return true;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl, nullptr, &texels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        Uint32* row = rowOf(frame, y);
        // Indexed by the frame's x.
        const Uint32* from = &texelAt(texels, pitch, source.x - placed.x, source.y + y - placed.y);
        forShownRuns(y, drawn.x, drawn.x + drawn.w, [&](int x0, int x1) {
            std::memcpy(row + x0, from + x0, size_t(x1 - x0) * 4);
        });
    }
    SDL_UnlockTexture(texture.sdl);
    return true;
}

// SDL's scaled blit, in the game's loop: the copy's rectangle truncated to whole pixels, the
// texel nearest each pixel stepped in 16.16 fixed point from half a step in, blended by the
// formula of SDL's modulating blitters. Only where SDL would not clip the copy: clipping starts
// its steps elsewhere.
bool SdlRenderDevice::stretchIntoFrame(const Texture& texture, PixelRect source, SDL_FRect dst,
                                       PixelRect area, bool blend) {
    SDL_Surface* frame = directFrame();
    if (!frame) return false;
    const PixelRect placed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                           static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (placed.empty() || (placed.w == source.w && placed.h == source.h) ||
        intersect(placed, intersect(area, {0, 0, frame->w, frame->h})) != placed)
        return false;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl, nullptr, &texels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    const Modulation m({255, 255, 255, 255}, blend);
    const Uint32 stepX = (Uint32(source.w) << 16) / Uint32(placed.w);
    const Uint32 stepY = (Uint32(source.h) << 16) / Uint32(placed.h);
    Uint32 down = stepY / 2;
    for (int y = placed.y; y < placed.y + placed.h; ++y, down += stepY) {
        const Uint32* from = &texelAt(texels, pitch, source.x, source.y + int(down >> 16));
        Uint32* row = rowOf(frame, y) + placed.x;
        Uint32 along = stepX / 2;
        for (int x = 0; x < placed.w; ++x, along += stepX) plot(row[x], from[along >> 16], m);
    }
    SDL_UnlockTexture(texture.sdl);
    return true;
}

namespace {

// `count` pixels of a row given a colour already scaled by its alpha (`own`) over the rest of
// each pixel (its bytes scaled by keep / 255), rounded as SDL's modulating blitter rounds.
void blendRun(Uint32* row, int count, Uint32 own, Uint32 keep) {
    const uint64_t added = uint64_t(own) << 32 | own;
    constexpr uint64_t kColours = 0x00FFFFFF00FFFFFFull;  // the frame's unused byte left 0
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time, each byte in a 16-bit lane as scaledBytes has it.
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(1);
    const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i adds = _mm_set1_epi32(static_cast<int>(own));
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    auto scale = [&](__m128i lanes) {
        const __m128i product = _mm_mullo_epi16(lanes, keeps);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(product, ones), _mm_srli_epi16(product, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        four = _mm_packus_epi16(scale(_mm_unpacklo_epi8(four, zero)),
                                scale(_mm_unpackhi_epi8(four, zero)));
        four = _mm_and_si128(_mm_add_epi32(four, adds), colours);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
    }
#endif
    for (; x + 2 <= count; x += 2) {
        uint64_t two;
        std::memcpy(&two, row + x, 8);
        two = (added + scaledBytes(two, keep)) & kColours;
        std::memcpy(row + x, &two, 8);
    }
    if (x < count) row[x] = static_cast<Uint32>((added + scaledBytes(row[x], keep)) & kColours);
}

// A colour's own share of each pixel it is blended over, with its alpha.
Uint32 ownShare(SDL_Color colour, Uint32 a) {
    return div255(colour.r * a) << 16 | div255(colour.g * a) << 8 | div255(colour.b * a);
}

}  // namespace

// SDL's blended fill rounds as its modulating blitter does: the colour's share is the same for
// every pixel, the destination's is scaled two pixels at a time.
bool SdlRenderDevice::fill(SDL_FRect dst, PixelRect area, SDL_Color colour, bool blend) {
    SDL_Surface* frame = directFrame();
    if (!frame) return false;
    const PixelRect placed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                           std::max(static_cast<int>(dst.w), 1),
                           std::max(static_cast<int>(dst.h), 1)};
    const PixelRect drawn = intersect(placed, intersect(area, {0, 0, frame->w, frame->h}));
    const Uint32 a = blend ? colour.a : 255;
    if (drawn.empty() || a == 0) return true;
    SDL_RenderFlush(renderer_);
    const Uint32 own = ownShare(colour, a);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
        blendRun(rowOf(frame, y) + drawn.x, drawn.w, own, 255 - a);
    return true;
}

// Each frame pixel whose centre falls inside the parallelogram takes the texel under it (nearest,
// as SDL samples), modulated and blended with SDL's own integer formulas. Only into the frame
// itself, in the frame format the game opens; false leaves the draw to SDL.
bool SdlRenderDevice::mapQuad(const Texture& texture, const TexturedQuad& quad, PixelRect source,
                              PixelRect visible, SDL_Color tint, bool blend) {
    SDL_Surface* frame = directFrame();
    if (!frame) return false;
    visible = intersect(visible, {0, 0, frame->w, frame->h});
    const auto& c = quad.corners;
    const Vec2 across = c[1] - c[0], down = c[3] - c[0];
    const float det = cross(across, down);
    if (std::abs(det) < 1e-6f) return true;  // no area: nothing to draw
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl, nullptr, &locked, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
    // Across a row, u and v (0..1 over the source) step by a constant.
    const float dudx = down.y / det, dudy = -down.x / det;
    const float dvdx = -across.y / det, dvdy = across.x / det;
    const Modulation m(tint, blend);
    // Upright, every row steps u through the same values and keeps v: its columns are worked
    // out once, by the same arithmetic, and each row reads one row of texels.
    const bool uprightMap = dudy == 0 && dvdx == 0;
    int columnsFirst = 0, columnsLast = 0;  // the row the columns were worked out for
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        const float py = float(y) + 0.5f - c[0].y;
        // The row's pixels with 0 <= u < 1 and 0 <= v < 1, from the two pairs of edges.
        float x0 = float(visible.x), x1 = float(visible.x + visible.w);
        auto bound = [&](float at0, float step) {  // at0 + step * (px - c0.x) in [0, 1)
            if (std::abs(step) < 1e-12f) {
                if (at0 < 0 || at0 >= 1) x1 = x0;
                return;
            }
            const float a = c[0].x - at0 / step, b = c[0].x + (1 - at0) / step;
            x0 = std::max(x0, std::min(a, b) - 0.5f), x1 = std::min(x1, std::max(a, b) - 0.5f);
        };
        bound(py * dudy, dudx);
        bound(py * dvdy, dvdx);
        const int first = std::max(visible.x, static_cast<int>(std::ceil(x0)));
        const int last = std::min(visible.x + visible.w, static_cast<int>(std::ceil(x1)));
        Uint32* row = rowOf(frame, y);
        const float px0 = float(first) + 0.5f - c[0].x;
        float u = px0 * dudx + py * dudy, v = px0 * dvdx + py * dvdy;
        if (uprightMap && first < last) {
            if (first != columnsFirst || last != columnsLast) {
                columns_.resize(size_t(last - first));
                for (int x = first; x < last; ++x, u += dudx)
                    columns_[size_t(x - first)] =
                        source.x +
                        std::clamp(static_cast<int>(u * float(source.w)), 0, source.w - 1);
                columnsFirst = first, columnsLast = last;
                // Runs of pixels whose texels lie side by side: a copy takes each as one row of
                // texels (a picture drawn about its own size is a run or two a row).
                columnRuns_.clear();
                for (int x = first; x < last;) {
                    int end = x + 1;
                    while (end < last &&
                           columns_[size_t(end - first)] == columns_[size_t(end - 1 - first)] + 1)
                        ++end;
                    columnRuns_.push_back({x, end - x});
                    x = end;
                }
            }
            const int ty =
                source.y + std::clamp(static_cast<int>(v * float(source.h)), 0, source.h - 1);
            const Uint32* texels = &texelAt(locked, pitch, 0, ty);
            const int* column = columns_.data() - first;
            if (m.copies() && copyShownOnly_) {
                forShownRuns(y, first, last, [&](int x0, int x1) {
                    for (int x = x0; x < x1; ++x) row[x] = texels[column[x]] & 0xFFFFFFu;
                });
            } else if (m.copies()) {  // the frame ignores the texels' alpha byte
                for (const auto [x, length] : columnRuns_)
                    std::memcpy(row + x, texels + column[x], size_t(length) * 4);
            } else
                for (int x = first; x < last; ++x) plot(row[x], texels[column[x]], m);
            continue;
        }
        for (int x = first; x < last; ++x, u += dudx, v += dvdx) {
            const int tx =
                source.x + std::clamp(static_cast<int>(u * float(source.w)), 0, source.w - 1);
            const int ty =
                source.y + std::clamp(static_cast<int>(v * float(source.h)), 0, source.h - 1);
            plot(row[x], texelAt(locked, pitch, tx, ty), m);
        }
    }
    SDL_UnlockTexture(texture.sdl);
    return true;
}

// Four triangles around the centre: two would make an upright rectangle that SDL turns back
// into a blit.
void SdlRenderDevice::drawAsTriangles(const Texture& texture, const TexturedQuad& quad,
                                      PixelRect source, SDL_Color tint) {
    const auto& c = quad.corners;
    const float w = static_cast<float>(texture.size.width);
    const float h = static_cast<float>(texture.size.height);
    const float u0 = float(source.x) / w, v0 = float(source.y) / h;
    const float u1 = float(source.x + source.w) / w, v1 = float(source.y + source.h) / h;
    const Vec2 center = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const SDL_Vertex fan[5] = {{{c[0].x, c[0].y}, tint, {u0, v0}},
                               {{c[1].x, c[1].y}, tint, {u1, v0}},
                               {{c[2].x, c[2].y}, tint, {u1, v1}},
                               {{c[3].x, c[3].y}, tint, {u0, v1}},
                               {{center.x, center.y}, tint, {(u0 + u1) / 2, (v0 + v1) / 2}}};
    static constexpr int kAroundCenter[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    SDL_RenderGeometry(renderer_, texture.sdl, fan, 5, kAroundCenter, 12);
}

namespace {

// Two triangles (a, b, c), (a, c, d) of one colour whose texture coordinates run along their
// edges: an image or a panel, drawn as a quad.
std::optional<TexturedQuad> asQuad(std::span<const Vertex> v, TextureId texture, PixelSize size) {
    if (v.size() != 6) return std::nullopt;
    auto same = [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; };
    auto sameColor = [](Color p, Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    if (!same(v[3].position, v[0].position) || !same(v[4].position, v[2].position))
        return std::nullopt;
    for (const Vertex& each : v)
        if (!sameColor(each.color, v[0].color)) return std::nullopt;
    const Vec2 a = v[0].uv, b = v[1].uv, c = v[2].uv, d = v[5].uv;
    if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || a.x >= b.x || a.y >= d.y)
        return std::nullopt;
    TexturedQuad quad{
        texture, {v[0].position, v[1].position, v[2].position, v[5].position}, {}, v[0].color};
    if (texture.valid())
        quad.source = {static_cast<int>(std::lround(a.x * size.width)),
                       static_cast<int>(std::lround(a.y * size.height)),
                       static_cast<int>(std::lround((b.x - a.x) * size.width)),
                       static_cast<int>(std::lround((d.y - a.y) * size.height))};
    return quad;
}

}  // namespace

void SdlRenderDevice::drawTriangles(std::span<const Vertex> vertices, TextureId texture) {
    if (visibleArea().empty()) return;
    const Texture* found = find(texture);
    if (texture.valid() && !found) return;
    if (masking_) {
        PixelRect bounds;
        for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const Vec2 a = vertices[i].position, b = vertices[i + 1].position,
                       c = vertices[i + 2].position;
            bounds = unite(bounds, boundsOf({a, b, c, c}));
        }
        saveUnder(intersect(reachOf(bounds), visibleArea()));
    }
    // Upright rectangles take the blitter or a rectangle fill: on the software renderer several
    // times cheaper than rasterising triangles, and without its per-draw allocations.
    if (const auto quad = asQuad(vertices, texture, found ? found->size : PixelSize{})) {
        if (found) return copyQuad(*found, *quad, visibleArea());
        settleClear();
        const auto& c = quad->corners;
        if (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) {
            const SDL_Color color = toSdl(quad->tint);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            const SDL_FRect rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                 std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)};
            SDL_RenderFillRectF(renderer_, &rect);
            return;
        }
    }
    settleClear();
    if (mapTriangles(vertices, found)) return;
    std::vector<SDL_Vertex>& sdl = vertices_;
    sdl.clear();
    for (const Vertex& v : vertices.first(vertices.size() - vertices.size() % 3))
        sdl.push_back({{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    if (found) {
        SDL_SetTextureColorMod(found->sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(found->sdl, 255);
        SDL_SetTextureBlendMode(found->sdl, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, found ? found->sdl : nullptr, sdl.data(),
                       static_cast<int>(sdl.size()), nullptr, 0);
}

namespace {

bool samePoint(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// How many triangles from `first` on make a closed convex fan of one colour (a disc: each
// triangle the centre and two rim points in turn, the last rim point back at the first); 0 when
// they do not.
size_t plainFan(std::span<const Vertex> v, size_t first) {
    const Vec2 centre = v[first].position;
    const SDL_Color colour = toSdl(v[first].color);
    auto sameColour = [&](const Vertex& each) {
        const SDL_Color c = toSdl(each.color);
        return c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == colour.a;
    };
    float winding = 0;
    size_t count = 0;
    for (size_t i = first; i + 2 < v.size(); i += 3, ++count) {
        const Vec2 a = v[i + 1].position, b = v[i + 2].position;
        if (!samePoint(v[i].position, centre) || (i > first && !samePoint(a, v[i - 1].position)) ||
            !sameColour(v[i]) || !sameColour(v[i + 1]) || !sameColour(v[i + 2]))
            break;
        const float turn = cross(a - centre, b - centre);
        if (turn == 0 || (winding != 0 && (turn > 0) != (winding > 0))) return 0;
        winding = turn;
        // Convex: the rim turns the same way at every point.
        if (i > first && cross(a - v[i - 2].position, b - a) * turn < 0) return 0;
        if ((b - v[first + 1].position).length() < 1e-3f) {
            const Vec2 second = v[first + 2].position;
            return count >= 2 && cross(b - a, second - b) * turn >= 0 ? count + 1 : 0;
        }
    }
    return 0;
}

// The pixels whose centres are inside a convex polygon (its rim, in order), each blended once.
void fillConvex(SDL_Surface* frame, PixelRect area, std::span<const Vec2> rim, SDL_Color colour) {
    float y0 = rim[0].y, y1 = y0;
    for (const Vec2& p : rim) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    const int top = std::max(area.y, static_cast<int>(std::floor(y0)));
    const int bottom = std::min(area.y + area.h, static_cast<int>(std::ceil(y1)));
    const Uint32 own = ownShare(colour, colour.a), keep = 255 - colour.a;
    for (int y = top; y < bottom; ++y) {
        const float py = float(y) + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (size_t k = 0; k < rim.size(); ++k) {
            const Vec2 a = rim[k], b = rim[(k + 1) % rim.size()];
            if ((a.y <= py) == (b.y <= py)) continue;  // the row's centre line misses this edge
            const float x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int first = std::max(area.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int last = std::min(area.x + area.w, static_cast<int>(std::ceil(right - 0.5f)));
        if (first < last) blendRun(rowOf(frame, y) + first, last - first, own, keep);
    }
}

}  // namespace

// Each pixel whose centre is inside a triangle (on a shared edge, in exactly one of the two)
// takes the vertex colours and texture coordinates interpolated there, the nearest texel
// modulated by the colour and blended as SDL blends. SDL's own triangles make a surface for
// each blended one.
bool SdlRenderDevice::mapTriangles(std::span<const Vertex> vertices, const Texture* texture) {
    SDL_Surface* frame = directFrame();
    if (!frame) return false;
    void* locked = nullptr;
    int pitch = 0;
    if (texture && SDL_LockTexture(texture->sdl, nullptr, &locked, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    const PixelRect area = intersect(visibleArea(), {0, 0, frame->w, frame->h});
    // An edge from p to q owns the pixels on it when it runs down, or left along a row: of two
    // triangles sharing it (in opposite directions) exactly one does.
    auto owns = [](Vec2 p, Vec2 q) { return q.y > p.y || (q.y == p.y && q.x < p.x); };
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        // A disc of one colour is filled as the polygon its fan makes: a run a row, instead of
        // a run a row for each of its triangles.
        if (const size_t fan = texture ? 0 : plainFan(vertices, i); fan > 0) {
            rim_.clear();
            for (size_t k = 0; k < fan; ++k) rim_.push_back(vertices[i + 3 * k + 1].position);
            const SDL_Color colour = toSdl(vertices[i].color);
            if (colour.a > 0) fillConvex(frame, area, rim_, colour);
            i += 3 * (fan - 1);
            continue;
        }
        const Vertex* t[3] = {&vertices[i], &vertices[i + 1], &vertices[i + 2]};
        float doubled = cross(t[1]->position - t[0]->position, t[2]->position - t[0]->position);
        if (doubled < 0) std::swap(t[1], t[2]), doubled = -doubled;
        if (doubled < 1e-6f) continue;
        const Vec2 a = t[0]->position, b = t[1]->position, c = t[2]->position;
        PixelRect box = boundsOf({a, b, c, c});
        box = intersect(box, area);
        if (box.empty()) continue;
        const Vec2 edges[3][2] = {{b, c}, {c, a}, {a, b}};  // edge k faces vertex k
        const bool owned[3] = {owns(b, c), owns(c, a), owns(a, b)};
        const SDL_Color colour[3] = {toSdl(t[0]->color), toSdl(t[1]->color), toSdl(t[2]->color)};
        const bool flat = std::memcmp(&colour[0], &colour[1], sizeof colour[0]) == 0 &&
                          std::memcmp(&colour[0], &colour[2], sizeof colour[0]) == 0;
        const float tw = texture ? float(texture->size.width) : 0;
        const float th = texture ? float(texture->size.height) : 0;
        // One colour without a texture (a particle's disc): every pixel of a row's run blends
        // the same, and the run is found by testing its ends (each edge's test changes once
        // along a row).
        const bool plain = !texture && flat;
        if (plain && colour[0].a == 0) continue;
        const Uint32 own = ownShare(colour[0], colour[0].a), keep = 255 - colour[0].a;
        auto covers = [&](int x, float py) {
            const Vec2 p{float(x) + 0.5f, py};
            for (int k = 0; k < 3; ++k) {
                const float e = cross(edges[k][1] - edges[k][0], p - edges[k][0]);
                if (!(e > 0 || (e == 0 && owned[k]))) return false;
            }
            return true;
        };
        for (int y = box.y; y < box.y + box.h; ++y) {
            Uint32* row = rowOf(frame, y);
            // Each edge bounds the row's pixels on one side; a pixel of margin, then the exact
            // test below decides.
            const float py = float(y) + 0.5f;
            float from = float(box.x), to = float(box.x + box.w);
            for (const auto& [p0, q] : edges) {
                const float slope = p0.y - q.y;  // the edge function's change along the row
                const float at = (q.x - p0.x) * (py - p0.y) - slope * p0.x;
                if (slope > 0)
                    from = std::max(from, -at / slope - 1.5f);
                else if (slope < 0)
                    to = std::min(to, -at / slope + 0.5f);
            }
            const int first = std::max(box.x, static_cast<int>(std::floor(from)));
            const int last = std::min(box.x + box.w, static_cast<int>(std::ceil(to)));
            if (plain) {
                int begin = first, end = last;
                while (begin < end && !covers(begin, py)) ++begin;
                while (end > begin && !covers(end - 1, py)) --end;
                blendRun(row + begin, end - begin, own, keep);
                continue;
            }
            for (int x = first; x < last; ++x) {
                const Vec2 p{float(x) + 0.5f, py};
                float weight[3];
                bool inside = true;
                for (int k = 0; k < 3 && inside; ++k) {
                    const float e = cross(edges[k][1] - edges[k][0], p - edges[k][0]);
                    inside = e > 0 || (e == 0 && owned[k]);
                    weight[k] = e / doubled;
                }
                if (!inside) continue;
                SDL_Color mixed = colour[0];
                if (!flat) {
                    auto mix = [&](Uint8 SDL_Color::*channel) {
                        const float v = weight[0] * float(colour[0].*channel) +
                                        weight[1] * float(colour[1].*channel) +
                                        weight[2] * float(colour[2].*channel);
                        return static_cast<Uint8>(std::clamp(v, 0.f, 255.f));
                    };
                    mixed = {mix(&SDL_Color::r), mix(&SDL_Color::g), mix(&SDL_Color::b),
                             mix(&SDL_Color::a)};
                }
                Uint32 texel = 0xFFFFFFFFu;  // untextured: the colour alone
                if (texture) {
                    const float u =
                        weight[0] * t[0]->uv.x + weight[1] * t[1]->uv.x + weight[2] * t[2]->uv.x;
                    const float v =
                        weight[0] * t[0]->uv.y + weight[1] * t[1]->uv.y + weight[2] * t[2]->uv.y;
                    const int tx = std::clamp(static_cast<int>(u * tw), 0, texture->size.width - 1);
                    const int ty =
                        std::clamp(static_cast<int>(v * th), 0, texture->size.height - 1);
                    texel = texelAt(locked, pitch, tx, ty);
                }
                plot(row[x], texel, Modulation(mixed, true));
            }
        }
    }
    if (texture) SDL_UnlockTexture(texture->sdl);
    return true;
}

void SdlRenderDevice::setClip(std::optional<PixelRect> clip) {
    clip_ = clip;
    applyClip(masking_ ? within(clip, mask_.limit) : clip);
}

void SdlRenderDevice::applyClip(std::optional<PixelRect> clip) {
    activeClip_ = clip;
    if (clip && !clip->empty()) {
        const SDL_Rect rect = toSdl(*clip);
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// The mask's buffers are kept between masks, so a masked draw allocates nothing once they have
// grown.
void SdlRenderDevice::beginMask(std::span<const SpriteMask> masks, MaskVisibility visibility) {
    if (masking_) endMask();
    settleClear();
    ActiveMask& active = mask_;
    active.visibility = visibility;
    PixelRect bounds;
    for (const SpriteMask& mask : masks)
        if (find(mask.quad.texture)) bounds = unite(bounds, boundsOf(mask.quad.corners));
    const PixelSize output = outputSize();
    active.region = intersect(bounds, {0, 0, output.width, output.height});
    if (clip_) active.region = intersect(active.region, *clip_);
    active.saved = {};
    active.before.resize(static_cast<size_t>(std::max(active.region.w, 0)) *
                         static_cast<size_t>(std::max(active.region.h, 0)));
    if (!active.region.empty()) coverMasks(masks, active.region);
    // Nothing drawn under the mask may reach pixels that endMask() could need and not have.
    active.limit = visibility == MaskVisibility::Inside ? active.region : clip_;
    masking_ = true;
    applyClip(within(clip_, active.limit));
}

// Every pixel drawn since beginMask lies in `saved`, so the rest of the region is still as
// beginMask found it: the part of `reach` beyond `saved` is read now.
void SdlRenderDevice::saveUnder(PixelRect reach) {
    ActiveMask& active = mask_;
    const PixelRect had = active.saved;
    const PixelRect wanted = unite(had, intersect(reach, active.region));
    if (wanted == had) return;
    SDL_RenderFlush(renderer_);
    const PixelRect& region = active.region;
    auto save = [&](PixelRect part) {
        if (part.empty()) return;
        copyFrame(
            part,
            &active.before[size_t(part.y - region.y) * size_t(region.w) + (part.x - region.x)],
            region.w);
    };
    if (had.empty()) {
        save(wanted);
    } else {
        const int right = had.x + had.w, bottom = had.y + had.h;
        save({wanted.x, wanted.y, wanted.w, had.y - wanted.y});
        save({wanted.x, bottom, wanted.w, wanted.y + wanted.h - bottom});
        save({wanted.x, had.y, had.x - wanted.x, had.h});
        save({right, had.y, wanted.x + wanted.w - right, had.h});
    }
    active.saved = wanted;
}

void SdlRenderDevice::endMask() {
    if (!masking_) return;
    masking_ = false;
    applyClip(clip_);
    const ActiveMask& active = mask_;
    const PixelRect drawn = active.saved;
    if (drawn.empty()) return;

    const PixelRect& region = active.region;
    const uint8_t hiddenWhere = active.visibility == MaskVisibility::Outside ? 1 : 0;
    auto at = [&](int x, int y) {
        return size_t(y - region.y) * size_t(region.w) + (x - region.x);
    };
    SDL_RenderFlush(renderer_);
    if (SDL_Surface* frame = directFrame()) {
        for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
            Uint32* row = rowOf(frame, y);
            const uint8_t* inside = &coverage_.inside[at(region.x, y)];
            const uint32_t* before = &active.before[at(region.x, y)];
            for (int x = drawn.x; x < drawn.x + drawn.w; ++x)
                if (inside[x - region.x] == hiddenWhere) row[x] = before[x - region.x];
        }
        return;
    }
    // Through SDL: opaque texels blit as an exact copy and transparent ones leave the frame
    // untouched.
    std::vector<uint32_t>& hidden = texels_;
    hidden.resize(size_t(drawn.w) * size_t(drawn.h));
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x)
            hidden[size_t(y - drawn.y) * size_t(drawn.w) + (x - drawn.x)] =
                coverage_.inside[at(x, y)] == hiddenWhere ? active.before[at(x, y)] | kOpaque : 0;
    SDL_Texture* layer = scratchTexture(restoreLayer_, SDL_TEXTUREACCESS_STREAMING);
    const SDL_Rect area{0, 0, drawn.w, drawn.h};
    const SDL_Rect onScreen = toSdl(drawn);
    SDL_UpdateTexture(layer, &area, hidden.data(), area.w * 4);
    SDL_RenderCopy(renderer_, layer, &area, &onScreen);
}

// The masks' alpha is drawn again only when a mask moved, changed picture or had its picture
// edited; a new cut-off only thresholds it again.
void SdlRenderDevice::coverMasks(std::span<const SpriteMask> masks, PixelRect region) {
    MaskCoverage& cover = coverage_;
    bool same = cover.region == region && cover.drawn.size() == masks.size();
    for (size_t m = 0; same && m < masks.size(); ++m) {
        const Texture* texture = find(masks[m].quad.texture);
        same = cover.drawn[m] == MaskCoverage::Drawn{masks[m].quad.texture,
                                                     texture ? texture->edits : ~0u,
                                                     masks[m].quad.corners, masks[m].quad.source};
    }
    if (!same) drawMaskAlpha(masks, region);
    bool sameCutoffs = same && cover.cutoffs.size() == masks.size();
    for (size_t m = 0; sameCutoffs && m < masks.size(); ++m)
        sameCutoffs = cover.cutoffs[m] == toByte(masks[m].alphaCutoff);
    if (sameCutoffs) return;
    const size_t n = static_cast<size_t>(region.w) * static_cast<size_t>(region.h);
    cover.inside.resize(n);
    cover.cutoffs.resize(masks.size());
    for (size_t m = 0; m < masks.size(); ++m) {
        const uint8_t cutoff = cover.cutoffs[m] = toByte(masks[m].alphaCutoff);
        const uint8_t* alpha = &cover.alpha[m * n];
        uint8_t* inside = cover.inside.data();
        if (m == 0)  // one pass over the region for the first mask, none to clear it
            for (size_t i = 0; i < n; ++i) inside[i] = alpha[i] > cutoff;
        else
            for (size_t i = 0; i < n; ++i) inside[i] |= alpha[i] > cutoff;
    }
}

void SdlRenderDevice::drawMaskAlpha(std::span<const SpriteMask> masks, PixelRect region) {
    MaskCoverage& cover = coverage_;
    const size_t n = static_cast<size_t>(region.w) * static_cast<size_t>(region.h);
    cover.region = region;
    cover.drawn.clear();
    cover.alpha.assign(n * masks.size(), 0);
    const SDL_Rect area{0, 0, region.w, region.h};
    const Vec2 offset{static_cast<float>(region.x), static_cast<float>(region.y)};
    for (size_t m = 0; m < masks.size(); ++m) {
        const SpriteMask& mask = masks[m];
        const Texture* texture = find(mask.quad.texture);
        cover.drawn.push_back({mask.quad.texture, texture ? texture->edits : ~0u, mask.quad.corners,
                               mask.quad.source});
        if (!texture) continue;
        uint8_t* alpha = &cover.alpha[m * n];
        TexturedQuad local = mask.quad;
        for (Vec2& corner : local.corners) corner = corner - offset;
        local.tint = {};
        const QuadShape shape = shapeOf(local.corners);
        const PixelRect whole{0, 0, texture->size.width, texture->size.height};
        const PixelRect source = local.source.empty() ? whole : intersect(local.source, whole);
        if (shape.upright && shape.width > 0 && shape.height > 0 && !texture->uniform &&
            !source.empty() &&
            stretchAlpha(*texture, source, uprightRect(local.corners, shape, source), region,
                         alpha))
            continue;
        // Drawn by SDL into the mask target and read back. Only the region's corner of the target
        // is used: clearing all of it would cost a full-screen fill.
        SDL_SetRenderTarget(renderer_, scratchTexture(maskTarget_, SDL_TEXTUREACCESS_TARGET));
        drawingMasks_ = true;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        copyQuad(*texture, local, {0, 0, region.w, region.h});
        texels_.resize(n);
        SDL_RenderReadPixels(renderer_, &area, kTextureFormat, texels_.data(), area.w * 4);
        for (size_t i = 0; i < n; ++i) alpha[i] = static_cast<uint8_t>(texels_[i] >> 24);
        drawingMasks_ = false;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
}

// The alpha SDL's copy of an upright mask into the target would hold, without the target: the
// copy's rectangle truncated to whole pixels and, when scaled, the texel nearest each pixel
// stepped in 16.16 fixed point from half a step in, as SDL's stretch steps.
bool SdlRenderDevice::stretchAlpha(const Texture& texture, PixelRect source, SDL_FRect dst,
                                   PixelRect region, uint8_t* alpha) {
    const PixelRect placed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                           static_cast<int>(dst.w), static_cast<int>(dst.h)};
    const PixelRect drawn = intersect(placed, {0, 0, region.w, region.h});
    if (drawn.empty()) return true;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl, nullptr, &texels, &pitch) != 0) return false;
    const Uint32 stepX = (Uint32(source.w) << 16) / Uint32(placed.w);
    const Uint32 stepY = (Uint32(source.h) << 16) / Uint32(placed.h);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        const Uint32 ty = (stepY / 2 + Uint32(y - placed.y) * stepY) >> 16;
        const Uint32* row = &texelAt(texels, pitch, source.x, source.y + int(ty));
        uint8_t* out = alpha + size_t(y) * size_t(region.w);
        Uint32 at = stepX / 2 + Uint32(drawn.x - placed.x) * stepX;
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x, at += stepX)
            out[x] = static_cast<uint8_t>(row[at >> 16] >> 24);
    }
    SDL_UnlockTexture(texture.sdl);
    return true;
}

SDL_Texture* SdlRenderDevice::scratchTexture(SDL_Texture*& slot, int access) {
    const PixelSize output = outputSize();
    int width = 0, height = 0;
    if (slot) SDL_QueryTexture(slot, nullptr, nullptr, &width, &height);
    if (!slot || width != output.width || height != output.height) {
        if (slot) SDL_DestroyTexture(slot);
        slot = SDL_CreateTexture(renderer_, kTextureFormat, access, output.width, output.height);
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    }
    return slot;
}

void SdlRenderDevice::present() {
    if (masking_) endMask();
    settleClear();
    SDL_RenderPresent(renderer_);
    dropSpares();
}

std::vector<uint32_t> SdlRenderDevice::readPixels(PixelRect area) {
    std::vector<uint32_t> pixels;
    readInto(area, pixels);
    return pixels;
}

void SdlRenderDevice::readInto(PixelRect area, std::vector<uint32_t>& pixels) {
    const PixelSize output = outputSize();
    area = intersect(area, {0, 0, output.width, output.height});
    pixels.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    if (area.empty()) return;
    settleClear();
    SDL_RenderFlush(renderer_);
    copyFrame(area, pixels.data(), area.w);
    for (uint32_t& pixel : pixels) pixel |= kOpaque;
}

// Once what SDL has queued has landed.
void SdlRenderDevice::copyFrame(PixelRect area, uint32_t* into, int pitch) {
    if (SDL_Surface* frame = directFrame()) {
        // Read in place: SDL's read of a window converts through a surface of its own.
        for (int y = 0; y < area.h; ++y)
            std::memcpy(into + size_t(y) * size_t(pitch), rowOf(frame, area.y + y) + area.x,
                        size_t(area.w) * 4);
    } else {
        const SDL_Rect rect = toSdl(area);
        SDL_RenderReadPixels(renderer_, &rect, kTextureFormat, into, pitch * 4);
    }
}

bool SdlRenderDevice::savePng(const std::string& path) {
    settleClear();
    SDL_RenderFlush(renderer_);
    const PixelSize output = outputSize();
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 24, SDL_PIXELFORMAT_RGB24);
    const bool saved = rgb &&
                       SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels,
                                            rgb->pitch) == 0 &&
                       IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!saved) log_.write("Screenshot not saved: " + path + " (" + SDL_GetError() + ")");
    if (rgb) SDL_FreeSurface(rgb);
    return saved;
}

}  // namespace qb
