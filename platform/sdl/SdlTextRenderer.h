// SdlTextRenderer: UTF-8 text rasterised with Noto Sans CJK through SDL_ttf into device textures,
// cached until it changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/device/TextRenderer.h"

struct _TTF_Font;  // SDL_ttf's TTF_Font

namespace qb {

class Log;

class SdlTextRenderer : public TextRenderer {
  public:
    // Fonts are found through fontconfig as "<family> JP" (face 0) and "<family> KR" (face 1).
    // The images live on `device`, which must outlive this.
    SdlTextRenderer(RenderDevice& device, Log& log, std::string family = "Noto Sans CJK");
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    TextImage render(std::string_view utf8, const TextStyle& style) override;
    // Releases images not asked for during the last kIdleFrames frames.
    void endFrame() override;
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
    std::string key_;  // the key of the text being rendered
    uint64_t frame_ = 0;
    int renders_ = 0;
};

}  // namespace qb
