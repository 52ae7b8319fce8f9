// RenderDevice: what the engine draws a frame on: textures, quads, triangles, a clip and sprite
// masks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"

namespace qb {

class Log;

struct TextureId {
    uint32_t value = 0;  // 0: no texture (a load that failed); drawing it draws nothing
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// Screen or texture pixels: origin at the top-left corner, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

// A texture region placed anywhere on screen: rotation, scale and flips are all in the corners.
struct TexturedQuad {
    TextureId texture;
    // Screen pixels where the source's top-left, top-right, bottom-right and bottom-left corners
    // land.
    std::array<Vec2, 4> corners{};
    PixelRect source{};  // texels; empty means the whole texture
    Color tint{};        // multiplies the texels, alpha included
};

struct Vertex {
    Vec2 position;  // screen pixels
    Color color;
    Vec2 uv;  // 0..1 across the texture; unused without one
};

// A sprite that hides what is drawn: a texel of its quad is "inside" when its alpha is above the
// cutoff.
struct SpriteMask {
    TexturedQuad quad;
    float alphaCutoff = 0.2f;
};

enum class MaskVisibility { Inside, Outside };

// Pixels of a picture on the CPU side, 0xAARRGGBB, rows top to bottom, no padding.
struct PixelImage {
    PixelSize size;
    std::vector<uint32_t> pixels;
};

// Pixels are 32-bit 0xAARRGGBB values, rows top to bottom, no padding.
class RenderDevice {
  public:
    explicit RenderDevice(Log& log) : log_(log) {}
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    virtual PixelSize outputSize() const = 0;

    // Native size of an SVG, PNG or JPEG file in its own pixels, read from its header and
    // remembered; {0, 0} after one log line when the file is missing or unreadable.
    PixelSize imageSize(const std::string& path);

    // SVG is rasterised to fit pixelWidth x pixelHeight keeping its aspect (0 height: by width,
    // 0 both: native size); PNG and JPEG load at their own size whatever is asked. Each
    // (path, size) is loaded once. A missing or broken file: one log line, an invalid id.
    virtual TextureId loadTexture(const std::string& path, int pixelWidth = 0,
                                  int pixelHeight = 0) = 0;
    // The pixels loadTexture would make of the same file and size, for pictures the game edits
    // (an erase surface). A missing or broken file: one log line, nullopt.
    virtual std::optional<PixelImage> loadPixels(const std::string& path, int pixelWidth = 0,
                                                 int pixelHeight = 0) = 0;
    // What loadPixels makes, callable from any thread and without a log line: pictures decoded
    // ahead of their first draw. nullopt where the file does not decode, or the device has no
    // pixels to make.
    virtual std::optional<PixelImage> decodePixels(const std::string& path, int pixelWidth,
                                                   int pixelHeight) const {
        (void)path, (void)pixelWidth, (void)pixelHeight;
        return std::nullopt;
    }
    // An encoded PNG, JPEG or SVG in memory (a downloaded image); invalid after one log line.
    virtual TextureId createTextureFromImageData(std::span<const uint8_t> encoded) = 0;
    virtual TextureId createTextureFromPixels(int width, int height,
                                              std::span<const uint32_t> pixels) = 0;
    // A transparent texture the game edits with updateTexture.
    virtual TextureId createTexture(int width, int height) = 0;
    virtual void updateTexture(TextureId texture, PixelRect area,
                               std::span<const uint32_t> pixels) = 0;
    virtual PixelSize textureSize(TextureId texture) const = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    // Drawing happens in call order, alpha-blended over what is there.
    virtual void clear(Color color) = 0;
    virtual void drawQuad(const TexturedQuad& quad) = 0;
    // Every three vertices are one triangle; without a texture the vertex colours fill it.
    virtual void drawTriangles(std::span<const Vertex> vertices, TextureId texture = {}) = 0;
    // Draws outside the rectangle are dropped until the clip is reset with nullopt.
    virtual void setClip(std::optional<PixelRect> clip) = 0;
    // What is drawn until endMask() shows only inside (or only outside) the union of the masks.
    // Masks do not nest.
    virtual void beginMask(std::span<const SpriteMask> masks, MaskVisibility visibility) = 0;
    virtual void endMask() = 0;
    virtual void present() = 0;

    // Colours of the frame drawn so far, alpha forced opaque.
    virtual std::vector<uint32_t> readPixels(PixelRect area) = 0;
    virtual bool savePng(const std::string& path) = 0;

  protected:
    Log& log_;

  private:
    std::unordered_map<std::string, PixelSize> imageSizes_;
};

}  // namespace qb
