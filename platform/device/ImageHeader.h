// ImageHeader: the native pixel size of an image file, read from its first bytes without decoding
// it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/RenderDevice.h"

namespace qb {

class ImageHeader {
  public:
    // PNG and JPEG from their headers; SVG as the rasteriser sizes it: the width and height
    // attributes in pixels at 96 dpi, each falling back to the viewBox. nullopt when unknown.
    static std::optional<PixelSize> read(const std::string& path);
    static std::optional<PixelSize> parse(std::string_view bytes);

  private:
    static std::optional<PixelSize> parsePng(std::string_view bytes);
    static std::optional<PixelSize> parseJpeg(std::string_view bytes);
    static std::optional<PixelSize> parseSvg(std::string_view bytes);
};

}  // namespace qb
