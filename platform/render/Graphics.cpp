// Graphics: sprite sizes and textures through the device's caches.
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace qb {

Vec2 Graphics::spriteSize(const Sprite& sprite) {
    PixelSize px = sprite.pixels;
    if (!sprite.path.empty()) px = device_.imageSize((assetsRoot_ / sprite.path).string());
    return {px.width / sprite.pixelsPerUnit, px.height / sprite.pixelsPerUnit};
}

TextureId Graphics::texture(const Sprite& sprite, float density) {
    if (sprite.texture.valid() || sprite.path.empty()) return sprite.texture;
    const std::string file = (assetsRoot_ / sprite.path).string();
    const PixelSize native = device_.imageSize(file);
    if (native.width <= 0) return {};
    const float step = std::clamp(std::ceil(density * 8.0f) / 8.0f, 0.125f, 4.0f);
    return device_.loadTexture(file, static_cast<int>(std::lround(native.width * step)), 0);
}

}  // namespace qb
