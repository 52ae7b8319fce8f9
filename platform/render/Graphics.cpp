// Graphics: sprite sizes and textures through the device's caches.
#include "platform/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <unordered_set>
#include <vector>

namespace qb {

Graphics::Picture& Graphics::picture(const std::string& path) {
    if (auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    std::string file = (assetsRoot_ / path).string();
    const PixelSize native = device_.imageSize(file);
    return pictures_.emplace(path, Picture{std::move(file), native, {}}).first->second;
}

Vec2 Graphics::spriteSize(const Sprite& sprite) {
    const PixelSize px = sprite.path.empty() ? sprite.pixels : picture(sprite.path).native;
    return {px.width / sprite.pixelsPerUnit, px.height / sprite.pixelsPerUnit};
}

long Graphics::widthAt(const Picture& p, float density) const {
    return std::max(1L, std::lround(p.native.width * std::clamp(density, 0.01f, 8.0f)));
}

TextureId Graphics::texture(const Sprite& sprite, float density) {
    if (sprite.texture.valid() || sprite.path.empty()) return sprite.texture;
    Picture& p = picture(sprite.path);
    if (p.native.width <= 0) return {};
    const int width = static_cast<int>(widthAt(p, density));
    for (Picture::Made& made : p.made)
        if (made.width == width) {
            made.lastDrawn = frame_;
            return made.texture;
        }
    for (auto d = p.decoding.begin(); d != p.decoding.end(); ++d)
        if (d->width == width) {
            const std::optional<PixelImage>& pixels = d->pixels.get();  // ready, or nearly
            if (!pixels) {  // loadTexture reports the file
                p.decoding.erase(d);
                break;
            }
            const TextureId texture = device_.createTextureFromPixels(
                pixels->size.width, pixels->size.height, pixels->pixels);
            p.decoding.erase(d);
            return made(p, width, texture);
        }
    return made(p, width, device_.loadTexture(p.file, width, 0));
}

TextureId Graphics::made(Picture& p, int width, TextureId texture) {
    if (!texture.valid()) return {};
    const PixelSize size = device_.textureSize(texture);
    const size_t bytes = size_t(size.width) * size_t(size.height) * 4;
    p.made.push_back({width, texture, bytes, frame_});
    cachedBytes_ += bytes;
    return texture;
}

namespace {

// The SVG files a JSON file names, and those of the JSON files it names, once each.
void collectNamed(const std::filesystem::path& root, const std::string& file,
                  std::vector<std::string>& svgs, std::unordered_set<std::string>& seen) {
    if (!seen.insert(file).second) return;
    std::ifstream in(root / file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    std::vector<const nlohmann::json*> stack{&j};
    while (!stack.empty()) {
        const nlohmann::json& at = *stack.back();
        stack.pop_back();
        if (at.is_structured())
            for (const auto& child : at) stack.push_back(&child);
        if (!at.is_string()) continue;
        const std::string& text = at.get_ref<const std::string&>();
        if (text.ends_with(".svg") && seen.insert(text).second) svgs.push_back(text);
        if (text.ends_with(".json") && std::filesystem::is_regular_file(root / text))
            collectNamed(root, text, svgs, seen);
    }
}

}  // namespace

void Graphics::prepare(const std::string& file) {
    if (worldPixelsPerUnit_ <= 0) return;
    std::erase_if(decoders_, [](const std::future<void>& d) {
        return d.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Only the latest file's pictures wait: what an earlier one prepared and nothing drew goes.
    for (auto& [path, p] : pictures_) p.decoding.clear();
    std::vector<std::string> svgs;
    std::unordered_set<std::string> seen;
    collectNamed(assetsRoot_, file, svgs, seen);
    struct Job {
        std::string file;
        int width;
        std::promise<std::optional<PixelImage>> pixels;
    };
    std::vector<Job> jobs;
    for (const std::string& svg : svgs) {
        Picture& p = picture(svg);
        if (p.native.width <= 0) continue;
        // File sprites have 100 pixels a unit, drawn at scale 1 in the world.
        const int width = static_cast<int>(widthAt(p, worldPixelsPerUnit_ / 100));
        auto known = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(),
                               [&](const auto& each) { return each.width == width; });
        };
        if (known(p.made) || known(p.decoding)) continue;
        Job& job = jobs.emplace_back(Job{p.file, width, {}});
        p.decoding.push_back({width, job.pixels.get_future().share()});
    }
    if (jobs.empty()) return;
    decoders_.push_back(
        std::async(std::launch::async, [&device = device_, jobs = std::move(jobs)]() mutable {
            for (Job& job : jobs) job.pixels.set_value(device.decodePixels(job.file, job.width, 0));
        }));
}

void Graphics::endFrame() {
    while (cachedBytes_ > cacheBytes_ && releaseOldest()) {
    }
    ++frame_;
}

bool Graphics::releaseOldest() {
    Picture* oldestPicture = nullptr;
    size_t oldest = 0;
    for (auto& [path, p] : pictures_)
        for (size_t i = 0; i < p.made.size(); ++i)
            if (p.made[i].lastDrawn < frame_ &&
                (!oldestPicture || p.made[i].lastDrawn < oldestPicture->made[oldest].lastDrawn))
                oldestPicture = &p, oldest = i;
    if (!oldestPicture) return false;  // everything over the budget is on screen now
    const Picture::Made made = oldestPicture->made[oldest];
    oldestPicture->made.erase(oldestPicture->made.begin() + static_cast<long>(oldest));
    device_.destroyTexture(made.texture);
    cachedBytes_ -= made.bytes;
    return true;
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
