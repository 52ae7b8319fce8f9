// FrameRenderer: collection, sorting and drawing.
#include "platform/render/FrameRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/AdScreen.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Notice.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteMaskComponent.h"
#include "platform/render/UiGraphic.h"

namespace qb {

namespace {

// A stable insertion sort: std::stable_sort takes a buffer from the heap on every call, and the
// lists arrive in nearly the same order every frame.
template <typename T, typename Less>
void sortInPlace(std::vector<T*>& items, Less less) {
    // Each item moves left past those that must come after it. On a nearly sorted list few items
    // move, so the cost stays close to one comparison per item.
    for (size_t i = 1; i < items.size(); ++i) {
        T* item = items[i];
        size_t at = i;
        // Moves only on a strict less, so equal items keep the order in which they were collected.
        for (; at > 0 && less(item, items[at - 1]); --at) items[at] = items[at - 1];
        items[at] = item;
    }
}

}  // namespace

// Later steps paint over earlier ones, so the order of the calls is the stacking order. Without a
// main camera the world is skipped, but the canvases are still drawn, on black.
// Graphics::endFrame() comes last because it may free textures that were not drawn in this frame.
void FrameRenderer::render() {
    Camera* cam = engine_.mainCamera();
    graphics_.device().clear(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
    if (cam) drawWorld();
    drawCanvases();
    if (AdScreen* ads = engine_.service<AdScreen>()) ads->draw(graphics_, engine_.screenSize());
    if (Notice* notice = engine_.service<Notice>()) notice->draw(graphics_, engine_.screenSize());
    if (TextRenderer* text = graphics_.text()) text->endFrame();
    graphics_.endFrame();
}

void FrameRenderer::drawWorld() {
    Camera& cam = *engine_.mainCamera();
    // The orthographicSize is half the view's height: 1080 pixels with a size of 5 give 108 pixels
    // a unit. Graphics keeps the value as the density for pictures prepared ahead.
    const float pixelsPerUnit = engine_.screenSize().y / (2 * cam.orthographicSize);
    graphics_.setWorldPixelsPerUnit(pixelsPerUnit);
    // Multiplied on the left below, so it applies after the camera's mapping and counts in pixels,
    // not world units.
    const Affine shift = Affine::trs({shift_.x, shift_.y, 0}, 0, {1, 1, 1});
    DrawContext ctx{graphics_,
                    shift * DrawContext::cameraToScreen(cam, engine_.screenSize()),
                    pixelsPerUnit,
                    {}};
    // The masks are gathered before any renderer draws, since each draw sees the whole set through
    // ctx.masks.
    masks_.clear();
    engine_.forEachComponent<SpriteMaskComponent>([&](SpriteMaskComponent& m) {
        SpriteMask mask;
        if (m.isActiveAndEnabled() && m.screenMask(ctx, mask)) masks_.push_back(mask);
    });
    // The span points into masks_, so it is taken only after the last push_back, which could have
    // moved the storage.
    ctx.masks = masks_;
    renderers_.clear();
    engine_.forEachComponent<Renderer2D>([&](Renderer2D& r) {
        // Renderers under a canvas are left to drawCanvases(), which would otherwise draw them a
        // second time.
        if (r.isActiveAndEnabled() && !Canvas::canvasOf(r.gameObject())) renderers_.push_back(&r);
    });
    sortInPlace(renderers_, [](Renderer2D* a, Renderer2D* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().z > b->transform().position().z;
    });
    for (Renderer2D* r : renderers_) r->draw(ctx);
}

void FrameRenderer::drawCanvases() {
    std::vector<Canvas*>& canvases = canvases_;
    canvases.clear();
    engine_.forEachComponent<Canvas>([&](Canvas& c) {
        if (c.isActiveAndEnabled()) canvases.push_back(&c);
    });
    sortInPlace(canvases, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        std::vector<UiItem>& stack = uiStack_;
        // Each canvas starts from white, which leaves colours unchanged when multiplied.
        stack.assign(1, {&canvas->gameObject(), {1, 1, 1, 1}});
        while (!stack.empty()) {
            auto [o, modulate] = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            // A pressed button darkens, a button that cannot be pressed fades, children included.
            if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) {
                // The tint is multiplied into what the parents passed down and goes on to the
                // children. Under a pressed button, white becomes 0.8 grey at full alpha; a
                // disabled button inside it brings that to 0.624 at half alpha.
                if (!b->interactable)
                    modulate = {modulate.r * 0.78f, modulate.g * 0.78f, modulate.b * 0.78f,
                                modulate.a * 0.5f};
                else if (b->pressed())
                    modulate = {modulate.r * 0.8f, modulate.g * 0.8f, modulate.b * 0.8f,
                                modulate.a};
            }
            UiPlacement placement = canvas->placement(*o);
            placement.toScreen =
                Affine::trs({shift_.x, shift_.y, 0}, 0, {1, 1, 1}) * placement.toScreen;
            for (const auto& c : o->components()) {
                if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->isActiveAndEnabled())
                    g->draw(graphics_, placement, modulate);
                if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && r->isActiveAndEnabled()) {
                    // Units are canvas units from the centre of the parent's rectangle.
                    const Vec2 centre = placement.rect.center();
                    // The scale factor takes the place of the camera's pixels per unit, and the
                    // mask list is empty: the scene's sprite masks do not reach into a canvas.
                    DrawContext ctx{
                        graphics_,
                        placement.toScreen * Affine::trs({centre.x, centre.y, 0}, 0, {1, 1, 1}),
                        canvas->scaleFactor(),
                        {}};
                    r->draw(ctx);
                }
            }
            const auto& children = o->transform().children();
            // Pushed in reverse so that the first child is popped, and drawn, first.
            // EventSystem::hit() walks the same way, so what looks topmost is also what gets the
            // press.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back({&(*it)->gameObject(), modulate});
        }
    }
}

}  // namespace qb
