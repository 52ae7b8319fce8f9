// TextMesh: a text placed in the world, centred on its object.
#pragma once

#include "platform/core/Tintable.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextBlock.h"

namespace qb {

class TextMesh : public Renderer2D, public Tintable {
  public:
    TextBlock block{.fontSize = 0.6f};
    float boxWidth = 6;  // world units the text wraps within

    static void describe(FieldList<TextMesh>& f);

    const std::string& text() const { return block.text; }
    // Unchanged text is not copied: scripts set their texts every frame.
    void setText(std::string_view t) {
        if (block.text != t) block.text = t;
    }
    Color color() const override { return block.color; }
    void setColor(Color c) override { block.color = c; }
    GameObject& tintedObject() const override { return gameObject(); }

    void draw(DrawContext& ctx) override;
};

}  // namespace qb
