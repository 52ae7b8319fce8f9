// Graphics: sprite sizes and textures through the device's caches.
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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
    const long width = std::lround(native.width * std::clamp(density, 0.01f, 8.0f));
    return device_.loadTexture(file, static_cast<int>(std::max(1L, width)), 0);
}

TextureId Graphics::noiseTexture() {
    if (noise_.valid()) return noise_;
    // Bilinear value noise on an 8 x 8 lattice: blobs a few dozen texels wide, never tiling
    // visibly.
    constexpr int kSize = 128, kCells = 8;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    float lattice[kCells + 1][kCells + 1];
    for (auto& row : lattice)
        for (float& v : row) v = unit(random);
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) * kCells / kSize,
                        fy = static_cast<float>(y) * kCells / kSize;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float tx = fx - ix, ty = fy - iy;
            const float top = lerp(lattice[iy][ix], lattice[iy][ix + 1], tx);
            const float bottom = lerp(lattice[iy + 1][ix], lattice[iy + 1][ix + 1], tx);
            const auto alpha = static_cast<uint32_t>(std::lround(lerp(top, bottom, ty) * 254 + 1));
            pixels[y * kSize + x] = alpha << 24 | 0xFFFFFF;
        }
    noise_ = device_.createTextureFromPixels(kSize, kSize, pixels);
    return noise_;
}

TextureId Graphics::radialTexture() {
    if (radial_.valid()) return radial_;
    constexpr int kSize = 128;
    constexpr float kHalf = kSize * 0.5f;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - kHalf, y + 0.5f - kHalf) / kHalf;
            // Never fully clear, so a cut-off of 0 keeps the whole square.
            const auto alpha = static_cast<uint32_t>(std::lround(std::max(0.f, 1 - d) * 254 + 1));
            pixels[y * kSize + x] = alpha << 24 | 0xFFFFFF;
        }
    radial_ = device_.createTextureFromPixels(kSize, kSize, pixels);
    return radial_;
}

}  // namespace qb
