// Graphics: the drawing services components share: the device, text, and sprite textures at screen
// density.
#pragma once

#include <filesystem>

#include "platform/device/RenderDevice.h"
#include "platform/device/TextRenderer.h"
#include "platform/render/Sprite.h"

namespace qb {

class Graphics {
  public:
    Graphics(RenderDevice& device, TextRenderer* text, std::filesystem::path assetsRoot)
        : device_(device), text_(text), assetsRoot_(std::move(assetsRoot)) {}

    RenderDevice& device() { return device_; }
    TextRenderer* text() { return text_; }  // null when drawing without text (logic tests)

    // Size in world units (canvas units for UI) at scale 1; {0, 0} for a missing file.
    Vec2 spriteSize(const Sprite& sprite);
    // The sprite's texture rasterised at `density` output pixels per sprite pixel (SVG; bitmaps
    // keep their own size), so a sprite drawn at that density is copied without scaling.
    TextureId texture(const Sprite& sprite, float density);

    // A square of smooth value noise in the alpha channel (0..1), for dissolving sprites.
    TextureId noiseTexture();
    // A square whose alpha falls from 1 at the centre to 0 at the middle of each edge (and
    // stays 0 beyond), for circles that grow and shrink with a mask's cut-off.
    TextureId radialTexture();

  private:
    RenderDevice& device_;
    TextureId noise_{};
    TextureId radial_{};
    TextRenderer* text_;
    std::filesystem::path assetsRoot_;
};

}  // namespace qb
