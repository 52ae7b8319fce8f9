// TextMesh: the text box through the camera, scaled with its object.
#include "platform/render/TextMesh.h"

#include <cmath>

namespace qb {

QB_REGISTER_COMPONENT(TextMesh);

void TextMesh::describe(FieldList<TextMesh>& f) {
    TextBlock::describe(f, &TextMesh::block);
    f("boxWidth", &TextMesh::boxWidth)("sortingOrder", &TextMesh::sortingOrder);
}

void TextMesh::draw(DrawContext& ctx) {
    const float scale = ctx.pixelsPerUnit * std::abs(transform().lossyScale().y);
    const Vec2 centre = ctx.toScreen(transform().position());
    const Vec2 size{boxWidth * scale, block.fontSize * scale * 1.5f};
    block.draw(ctx.graphics, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}, size, scale);
}

}  // namespace qb
