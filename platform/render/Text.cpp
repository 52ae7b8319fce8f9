// Text: the block drawn in the element's screen box.
#include "platform/render/Text.h"

#include <algorithm>
#include <cmath>

namespace qb {

QB_REGISTER_COMPONENT(Text);

void Text::describe(FieldList<Text>& f) {
    TextBlock::describe(f, &Text::block);
    f("raycastTarget", &Text::raycastTarget);
}

Text::Box Text::screenBox(const UiPlacement& p) {
    const Vec3 a = p.toScreen.apply({p.rect.x, p.rect.y + p.rect.h, 0});
    const Vec3 b = p.toScreen.apply({p.rect.x + p.rect.w, p.rect.y, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)},
            {std::abs(b.x - a.x), std::abs(b.y - a.y)},
            std::abs(p.toScreen.scale().x)};
}

// Laid out and rasterised at the canvas's own scale, as the text lies at rest; while its
// transforms scale it (a button popping in), that one image is drawn scaled instead of a new one
// rasterised at each size.
float Text::stretchOf(const Box& box) const {
    const Canvas* canvas = Canvas::canvasOf(gameObject());
    const float rest = canvas ? canvas->scaleFactor() : 0;
    const float stretch = rest > 0 ? box.scale / rest : 1;
    return std::abs(stretch - 1) < 1e-4f ? 1 : stretch;
}

void Text::draw(Graphics& graphics, const UiPlacement& p, Color modulate) {
    const Box box = screenBox(p);
    block.draw(graphics, box.topLeft, box.size, box.scale, modulate.a, stretchOf(box));
}

void Text::prepare(Graphics& graphics) const {
    const Canvas* canvas = Canvas::canvasOf(gameObject());
    if (!canvas) return;
    const Box box = screenBox(canvas->placement(gameObject()));
    graphics.afterDraw([&graphics, block = block, box, stretch = stretchOf(box)] {
        block.place(graphics, box.topLeft, box.size, box.scale, stretch);
    });
}

}  // namespace qb
