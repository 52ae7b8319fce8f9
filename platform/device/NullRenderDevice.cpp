// NullRenderDevice: texture ids and sizes without pixels.
#include "platform/device/NullRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/device/ImageHeader.h"

namespace qb {

// The key holds the requested size, not the resulting one: "a.svg|200x0" and "a.svg|0x200" are
// separate entries.
TextureId NullRenderDevice::loadTexture(const std::string& path, int pixelWidth, int pixelHeight) {
    const std::string key =
        path + '|' + std::to_string(pixelWidth) + 'x' + std::to_string(pixelHeight);
    if (auto known = loaded_.find(key); known != loaded_.end()) return known->second;
    const PixelSize size = rasterSize(path, pixelWidth, pixelHeight);
    // A failed load is stored too, so asking again returns the invalid id without another lookup.
    return loaded_[key] = size.width > 0 ? add(size) : TextureId{};
}

// Builds a new image on each call, so a caller's edits do not reach anyone else's copy.
std::optional<PixelImage> NullRenderDevice::loadPixels(const std::string& path, int pixelWidth,
                                                       int pixelHeight) {
    const PixelSize size = rasterSize(path, pixelWidth, pixelHeight);
    if (size.width <= 0) return std::nullopt;
    return PixelImage{size,
                      std::vector<uint32_t>(size_t(size.width) * size_t(size.height), 0xFFFFFFFFu)};
}

// Returns {0, 0} for an unknown native size, which both loaders treat as failure.
PixelSize NullRenderDevice::rasterSize(const std::string& path, int pixelWidth, int pixelHeight) {
    const PixelSize native = imageSize(path);
    if (native.width <= 0 || native.height <= 0) return {};
    const bool svg = path.ends_with(".svg");
    if (!svg || (pixelWidth <= 0 && pixelHeight <= 0)) return native;
    // The rasteriser fits the box keeping the aspect; a zero side does not constrain.
    const float byWidth = pixelWidth > 0 ? float(pixelWidth) / float(native.width) : INFINITY;
    // An unconstrained side becomes infinite and drops out of the minimum; the return above
    // ensures that at least one side is finite. A 100 x 50 picture asked for at 200 x 75 has
    // factors 2 and 1.5, and so becomes 150 x 75.
    const float byHeight = pixelHeight > 0 ? float(pixelHeight) / float(native.height) : INFINITY;
    const float scale = std::min(byWidth, byHeight);
    return {static_cast<int>(std::ceil(float(native.width) * scale)),
            static_cast<int>(std::ceil(float(native.height) * scale))};
}

TextureId NullRenderDevice::createTextureFromImageData(std::span<const uint8_t> encoded) {
    const auto size =
        ImageHeader::parse({reinterpret_cast<const char*>(encoded.data()), encoded.size()});
    return size ? add(*size) : TextureId{};
}

TextureId NullRenderDevice::createTextureFromPixels(int width, int height,
                                                    std::span<const uint32_t> pixels) {
    // Without the clamp a negative side would turn into a huge size_t. Clamped, it needs no pixels
    // and createTexture then refuses it.
    if (pixels.size() < static_cast<size_t>(std::max(width, 0)) * std::max(height, 0)) return {};
    return createTexture(width, height);
}

TextureId NullRenderDevice::createTexture(int width, int height) {
    return width > 0 && height > 0 ? add({width, height}) : TextureId{};
}

PixelSize NullRenderDevice::textureSize(TextureId texture) const {
    // Ids are positions counted from 1, hence the - 1; an invalid or unknown id reports {0, 0}.
    return texture.valid() && texture.value <= textures_.size() ? textures_[texture.value - 1]
                                                                : PixelSize{};
}

void NullRenderDevice::destroyTexture(TextureId texture) {
    // The slot is emptied but kept, since erasing it would shift the ids of all later textures.
    if (texture.valid() && texture.value <= textures_.size()) textures_[texture.value - 1] = {};
}

std::vector<uint32_t> NullRenderDevice::readPixels(PixelRect area) {
    // The test for an empty area also keeps negative sides out of the size_t product.
    return std::vector<uint32_t>(area.empty() ? 0 : size_t(area.w) * size_t(area.h), 0xFF000000u);
}

TextureId NullRenderDevice::add(PixelSize size) {
    textures_.push_back(size);
    // Taken after the push, so the first id is 1 and 0 stays free to mean "no texture".
    return {static_cast<uint32_t>(textures_.size())};
}

}  // namespace qb
