// NullRenderDevice: a device that draws nothing, for tests of game logic that never look at pixels.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/device/RenderDevice.h"

namespace qb {

// Textures are bookkeeping only: a file that exists and has a readable header gets a valid id
// and the size the real device would rasterise it at, so layout code sees the same numbers;
// like there, one (path, size) is one id.
class NullRenderDevice : public RenderDevice {
  public:
    NullRenderDevice(Log& log, PixelSize size = {1080, 1920}) : RenderDevice(log), size_(size) {}

    PixelSize outputSize() const override { return size_; }
    TextureId loadTexture(const std::string& path, int pixelWidth = 0,
                          int pixelHeight = 0) override;
    // A plain opaque white rectangle of the size the real device would rasterise.
    std::optional<PixelImage> loadPixels(const std::string& path, int pixelWidth = 0,
                                         int pixelHeight = 0) override;
    TextureId createTextureFromImageData(std::span<const uint8_t> encoded) override;
    TextureId createTextureFromPixels(int width, int height,
                                      std::span<const uint32_t> pixels) override;
    TextureId createTexture(int width, int height) override;
    void updateTexture(TextureId, PixelRect, std::span<const uint32_t>) override {}
    PixelSize textureSize(TextureId texture) const override;
    void destroyTexture(TextureId texture) override;

    void clear(Color) override {}
    void drawQuad(const TexturedQuad&) override {}
    void drawTriangles(std::span<const Vertex>, TextureId = {}) override {}
    void setClip(std::optional<PixelRect>) override {}
    void beginMask(std::span<const SpriteMask>, MaskVisibility) override {}
    void endMask() override {}
    void present() override {}

    // Black pixels; no file is written.
    std::vector<uint32_t> readPixels(PixelRect area) override;
    bool savePng(const std::string&) override { return false; }

  private:
    PixelSize rasterSize(const std::string& path, int pixelWidth, int pixelHeight);
    TextureId add(PixelSize size);

    PixelSize size_;
    std::vector<PixelSize> textures_;  // id - 1; {0, 0} once destroyed
    std::unordered_map<std::string, TextureId> loaded_;
};

}  // namespace qb
