// SdlTextRenderer: fontconfig lookup, SDL_ttf wrapped rendering, a cache keyed by what changes
// pixels.
#include "platform/sdl/SdlTextRenderer.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/Log.h"

namespace qb {

namespace {

// Turns a text and its style into a white-on-transparent device texture and hands the same one
// back while it stays in use. render() builds a key from the style and text and looks in cache_;
// on a miss it takes a face from font(), which calls findFont() once per face, then rasterises,
// uploads and stores the result. endFrame() advances frame_, the clock render() stamps on entries,
// and destroys textures left idle.
struct FontFile {
    std::string path;
    int index = 0;
};

// fontconfig always answers with something; only a face of the family asked for will do.
std::optional<FontFile> findFont(const std::string& family, bool bold) {
    FcConfig* config = FcConfigGetCurrent();  // loaded once per process
    if (!config) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults already filled in.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<FontFile> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
        found = FontFile{reinterpret_cast<const char*>(file), index};
    // matchedFamily and file point into match, so it is destroyed only after found holds its own
    // copy of the path.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// The bounds of the pixels more than an eighth opaque (antialiasing fringes left out).
PixelRect inkBounds(const std::vector<uint32_t>& argb, int w, int h) {
    // The box starts inside out, so the first inked pixel sets all four sides and x1 stays -1 when
    // there is none. Alpha 33 counts as ink, 32 does not; ink in columns 3 to 7 gives x 3, width
    // 5.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((argb[static_cast<size_t>(y) * w + x] >> 24) > 32) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(RenderDevice& device, Log& log, std::string family)
    : device_(device), log_(log), family_(std::move(family)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_.write(std::string("Text disabled, SDL_ttf failed: ") + TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, entry] : cache_) device_.destroyTexture(entry.image.texture);
    // Fonts have to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
    for (Font& font : fonts_)
        if (font.ttf) TTF_CloseFont(font.ttf);
    if (ttfReady_) TTF_Quit();
}

_TTF_Font* SdlTextRenderer::font(const TextStyle& style) {
    const bool korean = style.language == TextLanguage::Korean;
    // Regular non-Korean is slot 0, bold Korean slot 3; every language but Korean shares the JP
    // face.
    Font& font = fonts_[(style.bold ? 2 : 0) + (korean ? 1 : 0)];
    if (!font.searched && ttfReady_) {
        // Set before the lookup, so a missing font is searched for and logged once per slot, not
        // at each draw.
        font.searched = true;
        const std::string family = family_ + (korean ? " KR" : " JP");
        if (auto file = findFont(family, style.bold))
            font.ttf = TTF_OpenFontIndex(file->path.c_str(), style.pixelSize, file->index);
        if (!font.ttf) log_.write("Font not found: " + family + "; its texts are not drawn");
        font.pixelSize = style.pixelSize;
    }
    // One open face serves all sizes and is resized only when the style asks for another.
    if (font.ttf && font.pixelSize != style.pixelSize) {
        TTF_SetFontSize(font.ttf, style.pixelSize);
        font.pixelSize = style.pixelSize;
    }
    return font.ttf;
}

TextImage SdlTextRenderer::render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty() || style.pixelSize <= 0) return {};
    const bool korean = style.language == TextLanguage::Korean;
    // Built in a buffer kept between calls: a text drawn every frame is found without allocating.
    std::string& key = key_;
    key.clear();
    char head[64];
    // The text goes last, after a newline the head cannot contain, so different styles and texts
    // never share a key. Three ints of at most 11 characters keep the head within the buffer.
    std::snprintf(head, sizeof head, "%d,%d,%d,%c%c\n", style.pixelSize, style.wrapWidth,
                  static_cast<int>(style.align), korean ? 'k' : 'j', style.bold ? 'b' : 'r');
    key += head;
    key += utf8;
    if (auto cached = cache_.find(key); cached != cache_.end()) {
        cached->second.lastFrame = frame_;
        return cached->second.image;
    }

    TTF_Font* ttf = font(style);
    // Returns before the cache is touched, so a text without a font leaves no entry.
    if (!ttf) return {};
    TTF_SetFontWrappedAlign(ttf, wrappedAlign(style.align));
    // A string_view need not end in a NUL, which SDL_ttf relies on.
    const std::string text(utf8);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    ++renders_;
    TextImage image;
    if (surface) {
        // Rows may be padded; the device takes them packed.
        std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
        for (int row = 0; row < surface->h; ++row)
            std::memcpy(&pixels[static_cast<size_t>(row) * surface->w],
                        static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch,
                        static_cast<size_t>(surface->w) * 4);
        image = {device_.createTextureFromPixels(surface->w, surface->h, pixels),
                 {surface->w, surface->h},
                 inkBounds(pixels, surface->w, surface->h)};
        SDL_FreeSurface(surface);
    }
    // A failed rasterisation is stored too, as an empty image, so it is not retried while the text
    // keeps being asked for.
    cache_[key] = {image, frame_};
    return image;
}

void SdlTextRenderer::endFrame() {
    ++frame_;
    std::erase_if(cache_, [&](auto& entry) {
        // With a limit of 30, an entry last used at frame 10 survives frame 40 and goes at 41. Any
        // TextImage a caller still holds from it then names a destroyed texture.
        if (frame_ - entry.second.lastFrame <= kIdleFrames) return false;
        device_.destroyTexture(entry.second.image.texture);
        return true;
    });
}

}  // namespace qb
