// Canvas: scale factor and the recursive layout of elements.
#include "platform/render/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace qb {

// Places UI objects on screen by recursion: placement() climbs the parents to the canvas, then
// each level adds its rectangle and its scale and rotation to the result of the level above.
// Nothing is cached, so each call follows the current screen size and transforms.
QB_REGISTER_COMPONENT(Canvas);

void Canvas::describe(FieldList<Canvas>& f) {
    f("referenceResolution", &Canvas::referenceResolution)("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    const Vec2 s = engine().screenSize();
    // The smaller ratio makes the whole reference area fit: 1080x1920 on a 1080x2400 screen gives
    // min(1, 1.25) = 1, and size() is then 1080x2400 units.
    return std::min(s.x / referenceResolution.x, s.y / referenceResolution.y);
}

Vec2 Canvas::size() const {
    const Vec2 s = engine().screenSize();
    const float k = scaleFactor();
    return {s.x / k, s.y / k};
}

UiPlacement Canvas::placement(const GameObject& object) const {
    if (&object == &gameObject()) {
        const float k = scaleFactor();
        const Vec2 s = size();
        // Canvas units have y up from the bottom; screen pixels y down from the top.
        return {{0, 0, s.x, s.y}, Affine{k, 0, 0, -k, 0, s.y * k, 0, 1}};
    }
    const Transform* parent = object.transform().parent();
    // A root object that isn't this canvas gets the canvas's own placement, which ends the
    // recursion.
    if (!parent) return placement(gameObject());
    const UiPlacement outer = placement(parent->gameObject());
    const auto* rt = object.getComponent<RectTransform>();
    const Rect rect = rt ? rt->rectInParent(outer.rect) : outer.rect;
    const Vec2 pivot =
        rt ? Vec2{rect.x + rt->pivot.x * rect.w, rect.y + rt->pivot.y * rect.h} : rect.center();
    const Transform& t = object.transform();
    // The right-hand factor applies first: it moves the pivot to the origin, then the left one
    // scales, rotates and moves it back, so the pivot stays in place.
    const Affine local = Affine::trs({pivot.x, pivot.y, 0}, t.localRotation(), t.localScale()) *
                         Affine::trs({-pivot.x, -pivot.y, 0}, 0, {1, 1, 1});
    return {rect, outer.toScreen * local};
}

Canvas* Canvas::canvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

std::optional<Vec2> Canvas::screenCentre(const GameObject& object) {
    const Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    const UiPlacement p = canvas->placement(object);
    return p.toScreen.apply({p.rect.center().x, p.rect.center().y, 0}).xy();
}

}  // namespace qb
