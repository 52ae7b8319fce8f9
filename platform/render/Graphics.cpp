// Graphics: sprite sizes and textures through the device's caches.
#include "platform/render/Graphics.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <unordered_set>
#include <vector>

#include "platform/base/BackgroundThread.h"
#include "platform/base/FileBytes.h"

namespace qb {

// Keeps each sprite file as textures, one per pixel width, and decides when they are made and
// freed. texture() looks among those already made, then among decodes under way, then for a
// prerendered file, and last asks the device to load the picture; new ones pass through made(),
// whose byte count release() takes back. prepare() decodes ahead on a background thread and leaves
// futures for texture() or pixels() to collect. endFrame() trims the cache to its budget, sparing
// what this frame drew, and then advances the frame number that this test rests on.
Graphics::Picture& Graphics::picture(const std::string& path) {
    if (auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    std::string file = (assetsRoot_ / path).string();
    const PixelSize native = device_.imageSize(file);
    return pictures_.emplace(path, Picture{std::move(file), native, {}, {}, false}).first->second;
}

// The size in world units comes from the file's native pixels, not from a texture's: 250 pixels at
// 100 a unit are 2.5 units, however large it is drawn.
Vec2 Graphics::spriteSize(const Sprite& sprite) {
    const PixelSize px = sprite.path.empty() ? sprite.pixels : picture(sprite.path).native;
    return {px.width / sprite.pixelsPerUnit, px.height / sprite.pixelsPerUnit};
}

// Rounding to whole pixels lets close densities share a texture: a picture 100 wide gives 150 at
// both 1.501 and 1.504. The width never falls below 1.
long Graphics::widthAt(const Picture& p, float density) const {
    return std::max(1L, std::lround(p.native.width * std::clamp(density, 0.01f, 8.0f)));
}

// Given a width alone, the rasteriser fits the height to it and rounds it up (in floats). Where
// that lands a pixel or more from the height drawn, the drawn height is asked for: a picture a
// pixel off the size it is drawn at is scaled texel by texel into the frame instead of copied.
int Graphics::heightAt(const Picture& p, int width, float density) const {
    // A picture of 10 x 1000 at density 1.04 gets width 10, which fits a height of 1000, while
    // 1040 is drawn, so 1040 is returned. One of 100 x 100 at 1.5 fits exactly and returns 0,
    // which leaves the height to the rasteriser.
    const float fitted = std::ceil(float(p.native.height) * (float(width) / float(p.native.width)));
    const float drawn = float(p.native.height) * std::clamp(density, 0.01f, 8.0f);
    return std::abs(fitted - drawn) < 1 ? 0 : std::max(1, static_cast<int>(std::lround(drawn)));
}

TextureId Graphics::texture(const Sprite& sprite, float density) {
    if (sprite.texture.valid() || sprite.path.empty()) return sprite.texture;
    Picture& p = picture(sprite.path);
    // An unreadable picture has no width; stopping here also keeps heightAt() from dividing by
    // zero.
    if (p.native.width <= 0) return {};
    const int width = static_cast<int>(widthAt(p, density));
    for (Picture::Made& made : p.made)
        if (made.width == width) {
            // Marks the texture as in use, which keeps it from being released before the next
            // frame.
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
            // `pixels` and `d` both refer to the entry erased below, so the texture is made and
            // the height copied out first. An entry with pixelsWanted set stays for pixels() to
            // take.
            const int height = d->height;
            if (!p.pixelsWanted) p.decoding.erase(d);
            return made(p, width, height, texture);
        }
    const int height = heightAt(p, width, density);
    // The hit is recorded under the width asked for, so the next call finds it in p.made and does
    // not open the file again.
    if (const TextureId read = readPrerendered(sprite.path, p, width); read.valid())
        return made(p, width, height, read);
    return made(p, width, height, device_.loadTexture(p.file, width, height));
}

std::optional<PixelImage> Graphics::pixels(const Sprite& sprite, int width) {
    Picture& p = picture(sprite.path);
    for (auto d = p.decoding.begin(); d != p.decoding.end(); ++d)
        if (d->width == width) {
            // A shared future only lends its value, hence the copy. This waits if the decode is
            // still running; a failed decode falls through to the device.
            std::optional<PixelImage> prepared = d->pixels.get();
            p.decoding.erase(d);  // the caller owns these pixels now
            if (prepared) return prepared;
            break;
        }
    return device_.loadPixels(p.file, width, 0);
}

namespace {

// A prerendered picture: this header, then its pixels (0xAARRGGBB, rows top to bottom).
struct PrerenderedHeader {
    // The header is written and read as raw memory, 24 bytes without padding, so the pixels after
    // it stay aligned for uint32_t. A change to its fields needs a new magic, or files already on
    // disk would be misread.
    char magic[8] = {'Q', 'B', 'P', 'I', 'C', 'T', '1', '\0'};
    uint64_t svgHash = 0;  // of the SVG file it was rasterised from
    int32_t width = 0, height = 0;
};

// FNV-1a of the file's bytes; 0 when it cannot be read.
uint64_t fileHash(const std::string& path) {
    std::string bytes;
    if (readFileBytes(path, kMaxInputFileBytes, bytes) != FileRead::Ok) return 0;
    uint64_t hash = 14695981039346656037ull;
    // The cast matters where char is signed: a byte above 127 would otherwise spread its sign over
    // the upper bits of the hash.
    for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

// A prerendered picture's file mapped read-only, so that its pixels go into the texture without
// first being read into a buffer of their own (a background's are 17 MB).
class MappedFile {
  public:
    // On any failure data_ stays null and size_ 0, which the reader sees as a file too short for a
    // header.
    explicit MappedFile(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_size > 0) {
            // The mapping outlives the descriptor, which is closed whether or not this succeeds.
            void* mapped =
                ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                data_ = static_cast<const char*>(mapped);
                size_ = static_cast<size_t>(status.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(const_cast<char*>(data_), size_);
    }
    // A copy would unmap the same range twice.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const char* data() const { return data_; }
    size_t size() const { return size_; }

  private:
    const char* data_ = nullptr;
    size_t size_ = 0;
};

std::filesystem::path prerenderedFile(const std::filesystem::path& folder, const std::string& path,
                                      int width) {
    // The width is part of the name, so several sizes of a picture lie side by side: "a/b.svg" at
    // 200 becomes "a/b.svg.200.pict".
    return folder / (path + "." + std::to_string(width) + ".pict");
}

}  // namespace

// Any mismatch gives an invalid texture, and texture() then loads the picture itself, so an
// outdated file costs time but never shows old artwork.
TextureId Graphics::readPrerendered(const std::string& path, const Picture& p, int width) {
    if (prerendered_.empty()) return {};
    const MappedFile file(prerenderedFile(prerendered_, path, width));
    PrerenderedHeader header, expected;
    if (file.size() < sizeof header) return {};
    std::memcpy(&header, file.data(), sizeof header);
    // The hash is compared last because it reads the whole SVG file. The limits on the size keep
    // the product below at 2^28 texels at most.
    if (std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0 || header.width <= 0 ||
        header.height <= 0 || header.width > 16384 || header.height > 16384 ||
        header.svgHash != fileHash(p.file))
        return {};
    const size_t texels = size_t(header.width) * size_t(header.height);
    // The subtraction cannot wrap, as the file was found to hold at least a header.
    if (file.size() - sizeof header < texels * sizeof(uint32_t)) return {};
    return device_.createTextureFromPixels(
        header.width, header.height,
        {reinterpret_cast<const uint32_t*>(file.data() + sizeof header), texels});
}

// Writes the pictures whose textures are in the cache now, at the sizes they were made for, so a
// later run looks them up under the same widths. It stops at the first failure and leaves the
// files already written.
bool Graphics::writePictures(const std::filesystem::path& folder) const {
    for (const auto& [path, p] : pictures_)
        for (const Picture::Made& made : p.made) {
            const std::optional<PixelImage> image =
                device_.decodePixels(p.file, made.width, made.height);
            if (!image) return false;
            PrerenderedHeader header;
            header.svgHash = fileHash(p.file);
            header.width = image->size.width;
            header.height = image->size.height;
            const std::filesystem::path file = prerenderedFile(folder, path, made.width);
            std::error_code error;
            // The error is not tested here: without the folder the open below fails, and `out`
            // reports that.
            std::filesystem::create_directories(file.parent_path(), error);
            // Written beside it and renamed over it: a game that has the old file mapped keeps
            // reading the old pixels instead of a file cut short under it.
            std::filesystem::path written = file;
            written += ".new";
            std::ofstream out(written, std::ios::binary);
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            out.write(reinterpret_cast<const char*>(image->pixels.data()),
                      static_cast<std::streamsize>(image->pixels.size() * sizeof(uint32_t)));
            // Closed before the test, because the last buffered bytes may fail only when they are
            // flushed.
            out.close();
            if (!out) return false;
            std::filesystem::rename(written, file, error);
            if (error) return false;
        }
    return true;
}

// The entry keeps the requested width, which texture() searches by, while the bytes come from the
// size the device reports, since the height may be 0 here. A texture of 1000 x 500 counts as
// 2,000,000 bytes. A failed one is not recorded, so the next call tries again.
TextureId Graphics::made(Picture& p, int width, int height, TextureId texture) {
    if (!texture.valid()) return {};
    const PixelSize size = device_.textureSize(texture);
    const size_t bytes = size_t(size.width) * size_t(size.height) * 4;
    p.made.push_back({width, height, texture, bytes, frame_});
    cachedBytes_ += bytes;
    return texture;
}

namespace {

// The SVG files a JSON file names, and those of the JSON files it names, once each.
void collectNamed(const std::filesystem::path& root, const std::string& file,
                  std::vector<std::string>& svgs, std::unordered_set<std::string>& seen) {
    // Marked before it is read, so JSON files that name each other do not recurse for ever.
    if (!seen.insert(file).second) return;
    std::ifstream in(root / file);
    // Parses without exceptions. A missing or malformed file gives a discarded value, neither
    // structured nor a string, so it adds no names.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // Nested values are walked with this stack; only a further JSON file recurses. Strings count
    // wherever they stand as values, but object keys are not looked at.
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

// The list is kept for good, so a file changed on disk later is not read again.
const std::vector<std::string>& Graphics::namedBy(const std::string& file) {
    auto [found, fresh] = named_.try_emplace(file);
    if (fresh) {
        std::unordered_set<std::string> seen;
        collectNamed(assetsRoot_, file, found->second, seen);
    }
    return found->second;
}

void Graphics::show(const std::string& file) {
    // This reference must survive the second namedBy() below, so named_ has to be a container
    // whose values stay put on insertion.
    const std::vector<std::string>& kept = namedBy(file);
    if (!shown_.empty() && shown_ != file) {
        for (const std::string& svg : namedBy(shown_)) {
            if (std::find(kept.begin(), kept.end(), svg) != kept.end()) continue;
            auto known = pictures_.find(svg);
            if (known == pictures_.end()) continue;
            Picture& p = known->second;
            // Goes backwards because release() erases the entry and shifts those after it.
            for (size_t i = p.made.size(); i-- > 0;)
                if (p.made[i].lastDrawn < frame_) release(p, i);
        }
    }
    shown_ = file;
}

// Does nothing until a world frame has given the pixels per unit. Clearing the old futures does
// not stop a decode that is already running; its result is simply dropped.
void Graphics::prepare(const std::string& file) {
    if (worldPixelsPerUnit_ <= 0) return;
    // Only the latest file's pictures wait: what an earlier one prepared and nothing drew goes.
    for (auto& [path, p] : pictures_) p.decoding.clear();
    std::vector<Job> jobs;
    // At 192 pixels a world unit the density is 1.92, so a picture 300 wide is decoded at 576, the
    // width texture() will look for.
    for (const std::string& svg : namedBy(file)) {
        Picture& p = picture(svg);
        // File sprites have 100 pixels a unit, drawn at scale 1 in the world.
        if (p.native.width > 0) queue(p, worldPixelsPerUnit_ / 100, jobs);
    }
    decode(std::move(jobs));
}

void Graphics::prepare(const Sprite& sprite, float density) {
    if (sprite.texture.valid() || !sprite.path.ends_with(".svg")) return;
    Picture& p = picture(sprite.path);
    if (p.native.width <= 0) return;
    std::vector<Job> jobs;
    queue(p, density, jobs);
    decode(std::move(jobs));
}

// A width already made or being decoded is not queued again. The job keeps the promise and the
// picture the future, which is how the two threads meet.
void Graphics::queue(Picture& p, float density, std::vector<Job>& jobs) {
    const int width = static_cast<int>(widthAt(p, density));
    auto known = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& each) { return each.width == width; });
    };
    if (known(p.made) || known(p.decoding)) return;
    const int height = heightAt(p, width, density);
    Job& job = jobs.emplace_back(Job{p.file, width, height, {}});
    // The future must be taken before decode() moves the job, and its promise, to the other
    // thread.
    p.decoding.push_back({width, height, job.pixels.get_future().share()});
}

void Graphics::decode(std::vector<Job> jobs) {
    // Destroying a future from std::async waits for its task, so only finished ones are removed
    // and the caller is not held up.
    std::erase_if(decoders_, [](const std::future<void>& d) {
        return d.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (jobs.empty()) return;
    // One thread works through the whole batch in order. The device is captured by reference, so
    // it must outlive the task, and only decoding happens there: textures are created later, in
    // texture().
    decoders_.push_back(
        std::async(std::launch::async, [&device = device_, jobs = std::move(jobs)]() mutable {
            lowerToBackgroundPriority();
            for (Job& job : jobs)
                job.pixels.set_value(device.decodePixels(job.file, job.width, job.height));
        }));
}

// The deadline is shared by all the batches, so after one timeout there is no time left for the
// others.
void Graphics::waitForPrepared(std::chrono::steady_clock::time_point deadline) const {
    for (const std::future<void>& decoder : decoders_)
        if (decoder.wait_until(deadline) == std::future_status::timeout) return;
}

void Graphics::endFrame() {
    for (size_t i = 0; i < afterDraw_.size(); ++i) afterDraw_[i]();  // work may queue more
    afterDraw_.clear();
    // Ends within the budget or when only textures drawn in this frame are left, so the cache may
    // stay over it for a while.
    while (cachedBytes_ > cacheBytes_ && releaseOldest()) {
    }
    // Advanced last: earlier, everything just drawn would look old and could be released.
    ++frame_;
}

// Searches every cached texture, which is affordable because it runs only over the budget.
bool Graphics::releaseOldest() {
    Picture* oldestPicture = nullptr;
    size_t oldest = 0;
    for (auto& [path, p] : pictures_)
        for (size_t i = 0; i < p.made.size(); ++i)
            if (p.made[i].lastDrawn < frame_ &&
                (!oldestPicture || p.made[i].lastDrawn < oldestPicture->made[oldest].lastDrawn))
                oldestPicture = &p, oldest = i;
    if (!oldestPicture) return false;  // everything over the budget is on screen now
    release(*oldestPicture, oldest);
    return true;
}

// The size is taken off before the entry goes. Indices after this one move down by one, which
// callers in a loop must allow for.
void Graphics::release(Picture& p, size_t made) {
    device_.destroyTexture(p.made[made].texture);
    cachedBytes_ -= p.made[made].bytes;
    p.made.erase(p.made.begin() + static_cast<long>(made));
}

// Made once, on first use. It does not pass through made(), so it is neither counted in the cache
// nor released by it.
TextureId Graphics::noiseTexture() {
    if (noise_.valid()) return noise_;
    // Bilinear value noise on an 8 x 8 lattice: blobs a few dozen texels wide, never tiling
    // visibly.
    constexpr int kSize = 128, kCells = 8;
    // The fixed seed gives the same pattern on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    // Eight cells need nine points a side, so ix + 1 and iy + 1 stay in range in the last cell.
    float lattice[kCells + 1][kCells + 1];
    for (auto& row : lattice)
        for (float& v : row) v = unit(random);
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Texel 20 falls at 20 * 8 / 128 = 1.25, a quarter of the way from lattice point 1 to
            // point 2.
            const float fx = static_cast<float>(x) * kCells / kSize,
                        fy = static_cast<float>(y) * kCells / kSize;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float tx = fx - ix, ty = fy - iy;
            const float top = lerp(lattice[iy][ix], lattice[iy][ix + 1], tx);
            const float bottom = lerp(lattice[iy + 1][ix], lattice[iy + 1][ix + 1], tx);
            // Alpha runs from 1 to 255 and is never 0; a noise value of 0.5 gives 128. The colour
            // is plain white.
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
            // The distance is near 0 at the centre and 1 at the middle of each edge. The corners
            // lie beyond 1, where the clamp below holds alpha at 1.
            const float d = std::hypot(x + 0.5f - kHalf, y + 0.5f - kHalf) / kHalf;
            // Never fully clear, so a cut-off of 0 keeps the whole square.
            const auto alpha = static_cast<uint32_t>(std::lround(std::max(0.f, 1 - d) * 254 + 1));
            pixels[y * kSize + x] = alpha << 24 | 0xFFFFFF;
        }
    radial_ = device_.createTextureFromPixels(kSize, kSize, pixels);
    return radial_;
}

}  // namespace qb
