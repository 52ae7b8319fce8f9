// EraseSurface: a scratch-off sprite rubbed away through a round brush; it reports the erased
// fraction of its solid texels.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/device/RenderDevice.h"

namespace qb {

// Sits on an object with a SpriteRenderer whose sprite is a file. On its first frame (or its
// first rub) it rasterises that sprite into a texture of its own, which the renderer then draws
// instead: at the screen density of `camera` when one is set by then (so the brush edge is as
// sharp as the screen), otherwise at the sprite's own pixels. Solid texels (alpha from one half
// up) make up the whole; the count of those rubbed away is kept as the brush paints, so reading
// the fraction costs the same whatever the surface's size. A sprite that cannot be read gives one
// log line and a surface that never erases.
class EraseSurface : public Component {
  public:
    Camera* camera = nullptr;
    float brushRadius = 0.6f;  // world units

    static void describe(FieldList<EraseSurface>& f);

    float erasedFraction() const { return solid_ > 0 ? float(erased_) / float(solid_) : 0.f; }
    // Rubs the brush along the segment between two world points, a brush step every half
    // radius, and uploads what changed once.
    void rubStroke(Vec2 fromWorld, Vec2 toWorld);
    void rubAt(Vec2 world) { rubStroke(world, world); }

    PixelSize texels() const { return image_.size; }  // {0, 0} until built
    // Where a texel's centre lies in the world (the inverse of the brush's mapping).
    Vec2 texelCentre(int x, int y) const;

    void awake() override;
    void update() override { build(); }
    void onDestroy() override;

  private:
    bool build();
    Vec2 toTexels(Vec2 world) const;
    void stamp(Vec2 centre, Vec2 radius, PixelRect& dirty);
    void upload(PixelRect area);

    PixelImage image_;
    // The device outlives the engine's objects, while the Graphics service may not: the texture
    // is freed through the device it came from.
    RenderDevice* device_ = nullptr;
    TextureId texture_{};
    long solid_ = 0, erased_ = 0;
    bool tried_ = false;
    std::vector<uint32_t> scratch_;  // one upload's rows, kept between frames
};

}  // namespace qb
