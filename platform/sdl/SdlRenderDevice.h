// SdlRenderDevice: the SDL software renderer, drawing into memory (headless) or into a window.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/device/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Color;
struct SDL_FRect;
struct SDL_Vertex;

namespace qb {

// Both modes use the software renderer, so a window shows exactly what a headless screenshot
// holds. Masked drawing goes straight to the frame; endMask() then puts back the pixels the masks
// hide, saved just before a draw first reaches them: exact for any mask shape, a masked draw pays
// for its own area only, and a frame without masks pays nothing.
class SdlRenderDevice : public RenderDevice {
  public:
    enum class Mode { Offscreen, Window };

    // Offscreen needs no display. Window opens a resizable window of that size titled "Qimbrel"
    // whose output follows its size; without a display it falls back to offscreen (one log line).
    SdlRenderDevice(Log& log, Mode mode, PixelSize size = {540, 960});
    ~SdlRenderDevice() override;

    bool hasWindow() const { return window_ != nullptr; }
    // The refresh rate of the display the window is on; 0 without a window or when unknown.
    int refreshRate() const;
    uint32_t windowId() const;
    // Window coordinates (as the mouse reports them) to output pixels.
    Vec2 windowToOutput(Vec2 windowPoint) const;

    PixelSize outputSize() const override;
    TextureId loadTexture(const std::string& path, int pixelWidth = 0,
                          int pixelHeight = 0) override;
    std::optional<PixelImage> loadPixels(const std::string& path, int pixelWidth = 0,
                                         int pixelHeight = 0) override;
    std::optional<PixelImage> decodePixels(const std::string& path, int pixelWidth,
                                           int pixelHeight) const override;
    TextureId createTextureFromImageData(std::span<const uint8_t> encoded) override;
    TextureId createTextureFromPixels(int width, int height,
                                      std::span<const uint32_t> pixels) override;
    TextureId createTexture(int width, int height) override;
    void updateTexture(TextureId texture, PixelRect area,
                       std::span<const uint32_t> pixels) override;
    PixelSize textureSize(TextureId texture) const override;
    void destroyTexture(TextureId texture) override;

    void clear(Color color) override;
    void drawQuad(const TexturedQuad& quad) override;
    void drawTriangles(std::span<const Vertex> vertices, TextureId texture = {}) override;
    void setClip(std::optional<PixelRect> clip) override;
    void beginMask(std::span<const SpriteMask> masks, MaskVisibility visibility) override;
    void endMask() override;
    void present() override;

    std::vector<uint32_t> readPixels(PixelRect area) override;
    bool savePng(const std::string& path) override;

  private:
    struct Texture {
        SDL_Texture* sdl = nullptr;
        PixelSize size;
        bool opaque = false;              // every texel has full alpha
        std::optional<uint32_t> uniform;  // every texel is this one (0xAARRGGBB)
        uint32_t edits = 0;               // updates so far: a mask drawn from it is stale after one
    };
    struct ActiveMask {
        MaskVisibility visibility = MaskVisibility::Inside;
        PixelRect region;                // where pixels may need putting back
        PixelRect saved;                 // the part of the region draws have reached so far
        std::vector<uint32_t> before;    // the region as it was at beginMask, within `saved`
        std::optional<PixelRect> limit;  // draws stay in it: the region, or the clip at beginMask
    };
    // Which pixels of a region the masks cover, kept while the same masks come back: a sprite
    // mask over every part of a skeleton, a circle that grows over the same quad.
    struct MaskCoverage {
        struct Drawn {  // what one mask's alpha was drawn from
            TextureId texture;
            uint32_t edits = 0;  // of the texture; ~0 when it is not loaded
            std::array<Vec2, 4> corners{};
            PixelRect source;
            bool operator==(const Drawn&) const = default;
        };
        PixelRect region;
        std::vector<Drawn> drawn;
        std::vector<uint8_t> alpha;    // each mask's alpha over the region, plane after plane
        std::vector<uint8_t> cutoffs;  // what `inside` was made with, a byte a mask
        std::vector<uint8_t> inside;   // 1 where a mask's alpha is above its cut-off
    };

    void openOffscreen(PixelSize size);
    TextureId addTexture(SDL_Surface* surface);  // takes the surface
    const Texture* find(TextureId texture) const;
    PixelRect visibleArea() const;  // the output within the clip in force
    void copyQuad(const Texture& texture, const TexturedQuad& quad, PixelRect area);
    SDL_Surface* directFrame();  // the frame's pixels, when drawing may write them itself
    bool mapTriangles(std::span<const Vertex> vertices, const Texture* texture);
    bool copyAtOwnSize(const Texture& texture, PixelRect source, SDL_FRect dst, PixelRect area,
                       SDL_Color tint, bool blend);
    bool copyUnderMask(const Texture& texture, const TexturedQuad& quad);
    bool fill(SDL_FRect dst, PixelRect area, SDL_Color colour, bool blend);
    bool stretchIntoFrame(const Texture& texture, PixelRect source, SDL_FRect dst, PixelRect area,
                          bool blend);
    bool mapQuad(const Texture& texture, const TexturedQuad& quad, PixelRect source,
                 PixelRect visible, SDL_Color tint, bool blend);
    void drawAsTriangles(const Texture& texture, const TexturedQuad& quad, PixelRect source,
                         SDL_Color tint);
    void coverMasks(std::span<const SpriteMask> masks, PixelRect region);  // into coverage_
    void drawMaskAlpha(std::span<const SpriteMask> masks, PixelRect region);
    bool stretchAlpha(const Texture& texture, PixelRect source, SDL_FRect dst, PixelRect region,
                      uint8_t* alpha);
    void saveUnder(PixelRect reach);  // before a masked draw that may touch these pixels
    template <typename Copy>
    void forShownRuns(int y, int from, int to, Copy copy) const;
    // The frame's pixels of `area` into rows `pitch` pixels apart, as they are (alpha undefined).
    void copyFrame(PixelRect area, uint32_t* into, int pitch);
    void readInto(PixelRect area, std::vector<uint32_t>& pixels);
    SDL_Texture* scratchTexture(SDL_Texture*& slot, int access);
    void dropSpares();
    void applyClip(std::optional<PixelRect> clip);
    void settleClear();  // a clear still waiting is done now

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;  // offscreen only
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Texture> textures_;  // id - 1
    // Textures given back since the last present: a texture made before the next one of the
    // same size (a level's background as the left level's goes) takes one over, instead of a
    // fresh one that SDL clears page by page before it is filled.
    struct Spare {
        PixelSize size;
        SDL_Texture* sdl;
    };
    std::vector<Spare> spare_;
    std::unordered_map<std::string, TextureId> loaded_;  // "path|WxH"
    std::vector<SDL_Vertex> vertices_;  // kept between draws, so drawing allocates nothing
    std::vector<int> columns_;  // an upright mapped quad's texel column for each pixel of a row
    std::vector<Vec2> rim_;     // the polygon a fan of triangles makes
    std::vector<std::pair<int, int>> columnRuns_;  // its runs of adjacent columns: first x, length
    std::unordered_set<std::string> failed_;       // paths already reported
    std::optional<Color> pendingClear_;            // asked for, not done yet
    std::optional<PixelRect> clip_;
    std::optional<PixelRect> activeClip_;  // what SDL clips to: clip_, within a mask's region
    ActiveMask mask_;                      // in force while masking_
    bool masking_ = false;
    MaskCoverage coverage_;                // of the mask in force, or the last one
    std::vector<uint32_t> texels_;         // a mask's texels read back, or the pixels put back
    bool drawingMasks_ = false;            // the renderer draws into maskTarget_, not the frame
    bool copyShownOnly_ = false;           // an upright mapped copy writes only what the mask shows
    SDL_Texture* maskTarget_ = nullptr;    // the masks are drawn here to read their alpha
    SDL_Texture* restoreLayer_ = nullptr;  // the hidden pixels, blitted back at endMask
};

}  // namespace qb
