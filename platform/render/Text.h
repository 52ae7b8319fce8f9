// Text: a UI text laid out in its rectangle.
#pragma once

#include "platform/render/TextBlock.h"
#include "platform/render/UiGraphic.h"

namespace qb {

class Text : public UiGraphic {
  public:
    TextBlock block;

    static void describe(FieldList<Text>& f);

    const std::string& text() const { return block.text; }
    // Unchanged text is not copied: scripts set their texts every frame.
    void setText(std::string_view t) {
        if (block.text != t) block.text = t;
    }
    Color color() const override { return block.color; }
    void setColor(Color c) override { block.color = c; }

    void draw(Graphics& graphics, const UiPlacement& placement, Color modulate) override;
    // Rasterises the text as it will be drawn where it lies, even while hidden, as the next drawn
    // frame ends, so that it shows without rasterising then (nothing while scaled to nothing).
    void prepare(Graphics& graphics) const;
    // The screen box (top-left and size in pixels) and the scale the text is drawn with.
    struct Box {
        Vec2 topLeft, size;
        float scale;
    };
    static Box screenBox(const UiPlacement& placement);

  private:
    // How much the text's transforms scale it against the canvas (1 at rest).
    float stretchOf(const Box& box) const;
};

}  // namespace qb
