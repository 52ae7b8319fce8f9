// TextBlock: rasterised through the text cache and placed by its anchor.
#include "platform/render/TextBlock.h"

#include <array>
#include <cmath>

namespace qb {

namespace {

// Turns a text's settings into a rasterised image with a spot in a screen box, and draws it as one
// tinted quad. Drawing goes through place, which builds the style and asks the text renderer for
// the image, so calling place alone makes the same image without showing it. The names below
// follow the enum's order, because the codec converts between index and value by a plain cast.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

bool hasHangul(const std::string& s) {
    // Moves one byte at a time: UTF-8 continuation bytes fail the lead-byte test, so they are
    // passed over. Adding 2 to i, not subtracting from the size, keeps strings under three bytes
    // from wrapping round.
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if ((b0 & 0xF0) != 0xE0) continue;
        // The bytes EA B0 80 give 0xA000 | 0xC00 | 0 = 0xAC00, the first Hangul syllable.
        const unsigned cp = ((b0 & 0x0F) << 12) |
                            ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                            (static_cast<unsigned char>(s[i + 2]) & 0x3F);
        if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
            (cp >= 0x3130 && cp <= 0x318F))
            return true;
    }
    return false;
}

}  // namespace

void FieldCodec<TextAnchor>::read(const json& j, TextAnchor& v, LoadContext& ctx) {
    for (size_t i = 0; i < kAnchorNames.size(); ++i)
        if (j.is_string() && j.get<std::string>() == kAnchorNames[i]) {
            v = static_cast<TextAnchor>(i);
            return;
        }
    ctx.fail("expected a text anchor such as \"MiddleCenter\"");
}

json FieldCodec<TextAnchor>::write(TextAnchor v) {
    return kAnchorNames[static_cast<size_t>(v)];
}

std::optional<TextBlock::Placed> TextBlock::place(Graphics& graphics, Vec2 topLeft, Vec2 size,
                                                  float scale, float stretch) const {
    TextRenderer* renderer = graphics.text();
    if (!renderer || text.empty() || stretch <= 0) return std::nullopt;
    // The enum runs row by row, three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    TextStyle style;
    // Font size 48 at scale 2 and stretch 1.5 is rasterised at 64 pixels, then drawn 1.5 times
    // larger, as 96.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale / stretch)));
    // Stretched, the box's width at rest comes back a hair off a whole pixel at some scales:
    // snapped, every frame of an animation asks for the one image.
    float width = size.x / stretch;
    if (stretch != 1 && std::abs(width - std::round(width)) < 0.01f) width = std::round(width);
    style.wrapWidth = wrap ? std::max(0, static_cast<int>(width)) : 0;
    style.align = column == 0   ? TextAlign::Left
                  : column == 1 ? TextAlign::Center
                                : TextAlign::Right;
    style.language = hasHangul(text) ? TextLanguage::Korean : TextLanguage::Japanese;
    style.bold = bold;
    const TextImage image = renderer->render(text, style);
    if (!image.texture.valid()) return std::nullopt;
    const float w = static_cast<float>(image.size.width) * stretch,
                h = static_cast<float>(image.size.height) * stretch;
    // Half the column or row is the share of spare room put before the image: 0, 0.5 or 1. An
    // image larger than the box makes that room negative, so a centred one overhangs both sides
    // equally.
    return Placed{
        image,
        {topLeft.x + (size.x - w) * (column * 0.5f), topLeft.y + (size.y - h) * (row * 0.5f)},
        {w, h}};
}

void TextBlock::draw(Graphics& graphics, Vec2 topLeft, Vec2 size, float scale, float alpha,
                     float stretch) const {
    // A text faded out still has its image made: it fades in without rasterising then.
    const std::optional<Placed> placed = place(graphics, topLeft, size, scale, stretch);
    if (!placed || color.a * alpha <= 0) return;
    const float x = placed->topLeft.x, y = placed->topLeft.y;
    const float w = placed->size.x, h = placed->size.y;
    TexturedQuad q;
    q.texture = placed->image.texture;
    q.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    q.tint = {color.r, color.g, color.b, color.a * alpha};
    graphics.device().drawQuad(q);
}

}  // namespace qb
