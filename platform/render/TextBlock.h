// TextBlock: the text settings shared by UI texts and world texts, and drawing them into a box.
#pragma once

#include <optional>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Graphics.h"

namespace qb {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct FieldCodec<TextAnchor> {
    static void read(const json& j, TextAnchor& v, LoadContext& ctx);
    static json write(TextAnchor v);
};

struct TextBlock {
    std::string text;
    float fontSize = 48;  // canvas pixels (UI) or world units (world text)
    Color color{0.1f, 0.1f, 0.15f, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    // Registers the settings as fields of the component holding the block.
    template <class T>
    static void describe(FieldList<T>& f, TextBlock T::*block) {
        f("text", block, &TextBlock::text)("fontSize", block, &TextBlock::fontSize);
        f("color", block, &TextBlock::color)("alignment", block, &TextBlock::alignment);
        f("bold", block, &TextBlock::bold)("wrap", block, &TextBlock::wrap);
    }

    // The text's image, where its top-left lands in the screen box (top-left, size in pixels)
    // at `scale` pixels per font unit, and the size it is drawn at; nothing for an empty text or
    // without a font. Texts in Korean pick the font's Korean face; everything else its Japanese
    // one. With a `stretch`, the image is laid out and rasterised for the box at scale / stretch
    // and drawn stretched by it: a text scaled by an animation keeps one image.
    struct Placed {
        TextImage image;
        Vec2 topLeft, size;
    };
    std::optional<Placed> place(Graphics& graphics, Vec2 topLeft, Vec2 size, float scale,
                                float stretch = 1) const;
    // Draws the placed text.
    void draw(Graphics& graphics, Vec2 topLeft, Vec2 size, float scale, float alpha = 1,
              float stretch = 1) const;
};

}  // namespace qb
