// TextRenderer: UTF-8 text rasterised into device textures, as the engine's texts and notices draw
// it.
#pragma once

#include <string_view>

#include "platform/device/RenderDevice.h"

namespace qb {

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
    PixelRect ink;   // where the glyphs are within the image, for layout checks
};

class TextRenderer {
  public:
    virtual ~TextRenderer() = default;

    // The same text and style give the same image without rendering again.
    virtual TextImage render(std::string_view utf8, const TextStyle& style) = 0;
    // Releases images not asked for during the last few frames; call once per frame.
    virtual void endFrame() = 0;
};

}  // namespace qb
