// TextRenderer: UTF-8 text rasterised with Noto Sans CJK into device textures, cached until it
// changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/RenderDevice.h"

struct _TTF_Font;  // SDL_ttf's TTF_Font

namespace qb {

class Log;

enum class TextAlign { Left, Center, Right };

// Numbered as the game stores its language choice. Korean selects the font's Korean face (its
// Han shapes); every face covers Hangul, Kana and Latin with Vietnamese diacritics.
enum class TextLanguage { English, Korean, French, Spanish, Vietnamese, Italian, Japanese, German };

struct TextStyle {
    int pixelSize = 40;                 // em size in pixels
    int wrapWidth = 0;                  // pixels; 0: lines break only at '\n'
    TextAlign align = TextAlign::Left;  // of each line within the widest, or within wrapWidth
    TextLanguage language = TextLanguage::English;
    bool bold = false;
};

struct TextImage {
    // White glyphs on transparent: the colour is the quad's tint, so recolouring or fading a
    // text never renders it again. Invalid for an empty text or when no font was found.
    TextureId texture;
    PixelSize size;  // with a wrap width the image is that wide
};

class TextRenderer {
  public:
    // Fonts are found through fontconfig as "<family> JP" (face 0) and "<family> KR" (face 1).
    // The images live on `device`, which must outlive this.
    TextRenderer(RenderDevice& device, Log& log, std::string family = "Noto Sans CJK");
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The same text and style give the same image without rendering again.
    TextImage render(std::string_view utf8, const TextStyle& style);
    // Releases images not asked for during the last kIdleFrames frames; call once per frame.
    void endFrame();
    static constexpr uint64_t kIdleFrames = 30;

    int renderCount() const { return renders_; }  // rasterisations so far (tests read it)

  private:
    struct Font {
        _TTF_Font* ttf = nullptr;
        bool searched = false;
        int pixelSize = 0;  // the size it is set to now
    };
    struct Entry {
        TextImage image;
        uint64_t lastFrame = 0;
    };

    _TTF_Font* font(const TextStyle& style);

    RenderDevice& device_;
    Log& log_;
    std::string family_;
    bool ttfReady_ = false;
    std::array<Font, 4> fonts_;  // [bold][korean]
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
    int renders_ = 0;
};

}  // namespace qb
