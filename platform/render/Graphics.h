// Graphics: the drawing services components share: the device, text, and sprite textures at screen
// density.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/device/RenderDevice.h"
#include "platform/device/TextRenderer.h"
#include "platform/render/Sprite.h"

namespace qb {

class Graphics {
  public:
    // Pictures not drawn in the current frame are released, least recently drawn first, while
    // the textures made from files hold more than cacheBytes.
    Graphics(RenderDevice& device, TextRenderer* text, std::filesystem::path assetsRoot,
             size_t cacheBytes = 64u << 20)
        : device_(device),
          text_(text),
          assetsRoot_(std::move(assetsRoot)),
          cacheBytes_(cacheBytes) {}

    RenderDevice& device() { return device_; }
    TextRenderer* text() { return text_; }  // null when drawing without text (logic tests)

    // Size in world units (canvas units for UI) at scale 1; {0, 0} for a missing file.
    Vec2 spriteSize(const Sprite& sprite);
    // The sprite's texture rasterised at `density` output pixels per sprite pixel (SVG; bitmaps
    // keep their own size), so a sprite drawn at that density is copied without scaling.
    TextureId texture(const Sprite& sprite, float density);

    // The sprite's pixels `width` wide, for a picture the game changes (an erase surface): the
    // ones prepared ahead at that width when there are, else decoded now; none for a missing file.
    std::optional<PixelImage> pixels(const Sprite& sprite, int width);
    // The sprite's pixels will be asked for after it is first drawn (an erase surface builds
    // in the frame after): the prepared decoding that first draw makes a texture of is kept
    // for pixels(), instead of the file being decoded again then.
    void keepPixelsFor(const Sprite& sprite) { picture(sprite.path).pixelsWanted = true; }

    // Decodes, on a thread of its own, every SVG picture a template or scene file names (and
    // the files it names in turn: skeletons, clips) at the density the world was last drawn
    // at, so the level it builds finds its pictures made instead of rasterising them in its
    // first frame. A picture drawn at another size is made as usual when drawn.
    void prepare(const std::string& file);
    // Decodes, on a thread of its own, one picture at `density` (as texture takes it), for an
    // element about to show for the first time (a popup); the next prepared file drops it
    // again when nothing drew it.
    void prepare(const Sprite& sprite, float density);
    // Returns once every picture being prepared is ready, or at the deadline.
    void waitForPrepared(std::chrono::steady_clock::time_point deadline) const;
    // The template file whose objects are shown from now on (a level): the pictures the file
    // shown before named, and this one does not, are released, so that a level left gives its
    // textures back before the next one makes its own.
    void show(const std::string& file);
    // The world's output pixels per world unit, as the frame renderer draws it.
    void setWorldPixelsPerUnit(float pixels) { worldPixelsPerUnit_ = pixels; }

    // Pictures rasterised ahead (at build time) into this folder: a picture drawn at a size found
    // there, made of the same SVG, is read instead of rasterised.
    void setPrerendered(std::filesystem::path folder) { prerendered_ = std::move(folder); }
    // Writes every picture made so far into the folder, as setPrerendered reads them; false when
    // one cannot be written.
    bool writePictures(const std::filesystem::path& folder) const;

    // Runs `work` once when the next drawn frame ends: drawing ahead of time (a text rasterised
    // before it shows) in the frame's drawing, not in its logic.
    void afterDraw(std::function<void()> work) { afterDraw_.push_back(std::move(work)); }

    // Ends a drawn frame: runs the work queued for it, then trims the picture cache to its budget.
    void endFrame();
    size_t cachedBytes() const { return cachedBytes_; }

    // A square of smooth value noise in the alpha channel (0..1), for dissolving sprites.
    TextureId noiseTexture();
    // A square whose alpha falls from 1 at the centre to 0 at the middle of each edge (and
    // stays 0 beyond), for circles that grow and shrink with a mask's cut-off.
    TextureId radialTexture();

  private:
    // One picture file: its full path and size, found once, and the textures made of it.
    struct Picture {
        std::string file;
        PixelSize native;
        struct Made {
            int width;
            int height;  // asked of the rasteriser; 0: fitted to the width
            TextureId texture;
            size_t bytes;
            uint64_t lastDrawn;
        };
        std::vector<Made> made;
        struct Decoding {
            int width, height;
            std::shared_future<std::optional<PixelImage>> pixels;
        };
        std::vector<Decoding> decoding;  // prepared, not drawn yet (or kept for pixels())
        bool pixelsWanted = false;
    };
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    Picture& picture(const std::string& path);
    // The SVG files a template file names, directly or through the files it names; found once.
    const std::vector<std::string>& namedBy(const std::string& file);
    void release(Picture& p, size_t made);
    TextureId readPrerendered(const std::string& path, const Picture& p, int width);
    long widthAt(const Picture& p, float density) const;
    int heightAt(const Picture& p, int width, float density) const;
    TextureId made(Picture& p, int width, int height, TextureId texture);
    bool releaseOldest();
    // A picture to decode ahead at a width (and a height, 0 for the one fitted to it).
    struct Job {
        std::string file;
        int width, height;
        std::promise<std::optional<PixelImage>> pixels;
    };
    // Adds the job for the picture at that density unless it is made or on its way.
    void queue(Picture& p, float density, std::vector<Job>& jobs);
    void decode(std::vector<Job> jobs);

    RenderDevice& device_;
    TextureId noise_{};
    TextureId radial_{};
    TextRenderer* text_;
    std::filesystem::path assetsRoot_;
    std::unordered_map<std::string, Picture, PathHash, std::equal_to<>> pictures_;
    std::unordered_map<std::string, std::vector<std::string>> named_;
    std::string shown_;  // the template file shown
    std::filesystem::path prerendered_;
    size_t cacheBytes_;
    size_t cachedBytes_ = 0;
    uint64_t frame_ = 0;
    float worldPixelsPerUnit_ = 0;  // 0 until the world is drawn: nothing to prepare for
    std::vector<std::function<void()>> afterDraw_;
    // Last: a decoding thread still running is waited for before the pictures go.
    std::vector<std::future<void>> decoders_;
};

}  // namespace qb
