// FrameRenderer: draws one frame of the scene: the world through the main camera, then the
// canvases.
#pragma once

#include <vector>

#include "platform/render/Graphics.h"

namespace qb {

class Engine;
class Canvas;
class GameObject;
class Renderer2D;

class FrameRenderer {
  public:
    FrameRenderer(Engine& engine, Graphics& graphics) : engine_(engine), graphics_(graphics) {}

    // World renderers are drawn by sorting order, then farther (larger z) first, then in
    // creation order; then each canvas by its sorting order, its elements in tree order; then
    // the stand-in ad networks' banners and full-screen ad and the engine's Notice, if it has
    // them.
    void render();
    // Moves everything drawn by this many pixels (the desktop's haptic shake).
    void setShift(Vec2 pixels) { shift_ = pixels; }

  private:
    void drawWorld();
    void drawCanvases();

    Engine& engine_;
    Graphics& graphics_;
    std::vector<Renderer2D*> renderers_;
    std::vector<SpriteMask> masks_;
    // Kept between frames, so drawing a frame allocates nothing once they have grown.
    struct UiItem {
        GameObject* object;
        Color modulate;
    };
    std::vector<Canvas*> canvases_;
    std::vector<UiItem> uiStack_;
    Vec2 shift_{};
};

}  // namespace qb
