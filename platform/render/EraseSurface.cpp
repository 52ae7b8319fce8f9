// EraseSurface: rasterising the sprite, brush stamps in texel space and incremental counting.
#include "platform/render/EraseSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

namespace qb {

// Keeps a copy of a sprite's pixels in memory, cuts brush-shaped holes in its alpha and sends the
// changed rectangle to the texture that the SpriteRenderer draws in place of its own. The pixels
// exist only after build() has succeeded, so update() and rubStroke() both go through it first. A
// stroke is mapped from the world to texels and split into overlapping stamps; each stamp clears
// alpha row by row and counts the solid texels it clears. The union of the touched rows is
// uploaded once, at the end of the stroke.
QB_REGISTER_COMPONENT(EraseSurface);

namespace {

// One threshold serves both the total in build() and the count in stamp(), so the two stay
// comparable and the fraction can reach exactly 1.
constexpr uint32_t kSolidAlpha = 128;

// An empty rectangle changes nothing, so a default one can start a union without pulling in the
// corner (0, 0). {2, 3, 4, 1} and {5, 4, 3, 1} give {2, 3, 6, 2}.
PixelRect unite(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void EraseSurface::describe(FieldList<EraseSurface>& f) {
    f("camera", &EraseSurface::camera)("brushRadius", &EraseSurface::brushRadius);
}

void EraseSurface::awake() {
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    Graphics* graphics = engine().service<Graphics>();
    // Drawn as a plain sprite in its first frame, built in the next: the pixels prepared for it
    // are kept for the build.
    if (renderer && graphics && !renderer->sprite.path.empty())
        graphics->keepPixelsFor(renderer->sprite);
}

bool EraseSurface::build() {
    if (tried_) return texture_.valid();
    // Set before anything can fail: a failure is final and is logged once, not every frame.
    tried_ = true;
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    Graphics* graphics = engine().service<Graphics>();
    if (!renderer || !graphics || renderer->sprite.path.empty()) {
        engine().log().write("Erase surface without a sprite file: " + gameObject().path());
        return false;
    }
    const Vec2 size = renderer->size();
    if (size.x <= 0 || size.y <= 0) return false;  // the device has logged the unreadable file
    const Vec3 scale = transform().lossyScale();
    // With a screen 1920 high and an orthographicSize of 5, a world unit covers 192 pixels; a
    // scale of 0.5 makes that 96 per local unit. The larger axis scale is used so that neither
    // axis comes out coarser than the screen.
    const float perUnit = camera && camera->orthographicSize > 0
                              ? engine().screenSize().y / (2 * camera->orthographicSize) *
                                    std::max(std::abs(scale.x), std::abs(scale.y))
                              : renderer->sprite.pixelsPerUnit;
    const int width = std::max(1, static_cast<int>(std::lround(size.x * perUnit)));
    std::optional<PixelImage> image = graphics->pixels(renderer->sprite, width);
    if (!image) return false;
    image_ = std::move(*image);
    // The total is fixed here, before any rubbing. A sprite with no solid texel leaves it 0, and
    // erasedFraction() then reports 0.
    solid_ = std::count_if(image_.pixels.begin(), image_.pixels.end(),
                           [](uint32_t p) { return p >> 24 >= kSolidAlpha; });
    device_ = &graphics->device();
    texture_ =
        device_->createTextureFromPixels(image_.size.width, image_.size.height, image_.pixels);
    if (texture_.valid()) renderer->setOverrideTexture(texture_);
    return texture_.valid();
}

void EraseSurface::onDestroy() {
    if (!texture_.valid()) return;
    // The renderer lets go of the texture before it is destroyed, so it does not keep a dead
    // handle.
    if (auto* renderer = gameObject().getComponent<SpriteRenderer>())
        renderer->setOverrideTexture({});
    device_->destroyTexture(texture_);
    texture_ = {};
}

// Goes from local units, centred with y up, to texels from the top left with y down. On 200 x 100
// texels, a point a quarter of the size right of and above the centre lands at (150, 25). A flip
// is undone first, because the pixels are stored unflipped.
Vec2 EraseSurface::toTexels(Vec2 world) const {
    const auto* renderer = gameObject().getComponent<SpriteRenderer>();
    const Vec2 size = renderer->size();
    Vec3 local = transform().inverseTransformPoint({world.x, world.y, 0});
    if (renderer->flipX) local.x = -local.x;
    if (renderer->flipY) local.y = -local.y;
    return {(local.x / size.x + 0.5f) * float(image_.size.width),
            (0.5f - local.y / size.y) * float(image_.size.height)};
}

Vec2 EraseSurface::texelCentre(int x, int y) const {
    const auto* renderer = gameObject().getComponent<SpriteRenderer>();
    if (!renderer || image_.size.width <= 0) return {};
    const Vec2 size = renderer->size();
    Vec3 local{((float(x) + 0.5f) / float(image_.size.width) - 0.5f) * size.x,
               (0.5f - (float(y) + 0.5f) / float(image_.size.height)) * size.y, 0};
    if (renderer->flipX) local.x = -local.x;
    if (renderer->flipY) local.y = -local.y;
    return transform().transformPoint(local).xy();
}

void EraseSurface::rubStroke(Vec2 fromWorld, Vec2 toWorld) {
    if (!build()) return;
    const auto* renderer = gameObject().getComponent<SpriteRenderer>();
    const Vec2 size = renderer->size();
    const Vec3 scale = transform().lossyScale();
    // The radius below divides by both the scale and the size.
    if (size.x <= 0 || size.y <= 0 || scale.x == 0 || scale.y == 0) return;
    // The brush is round in the world; on a stretched sprite it is an ellipse in texels.
    const Vec2 radius{brushRadius / std::abs(scale.x) / size.x * float(image_.size.width),
                      brushRadius / std::abs(scale.y) / size.y * float(image_.size.height)};
    if (radius.x <= 0 || radius.y <= 0) return;
    const Vec2 a = toTexels(fromWorld), b = toTexels(toWorld);
    // Half the smaller radius keeps neighbouring stamps overlapping, and the floor of half a texel
    // limits their number for a tiny brush. Radii of 20 and 12 give a spacing of 6, so a stroke of
    // 45 texels takes 8 steps and 9 stamps, both ends included.
    const float spacing = std::max(0.5f, std::min(radius.x, radius.y) * 0.5f);
    const int steps = static_cast<int>(std::ceil((b - a).length() / spacing));
    PixelRect dirty{};
    for (int i = 0; i <= steps; ++i)
        stamp(steps == 0 ? a : a + (b - a) * (float(i) / float(steps)), radius, dirty);
    if (!dirty.empty()) upload(dirty);
}

void EraseSurface::stamp(Vec2 centre, Vec2 radius, PixelRect& dirty) {
    const int w = image_.size.width, h = image_.size.height;
    // A row's centre lies at y + 0.5, hence the half taken off. A centre at 10 with radius 3 gives
    // rows 7 to 12, whose centres run from 7.5 to 12.5.
    const int y0 = std::max(0, static_cast<int>(std::ceil(centre.y - radius.y - 0.5f)));
    const int y1 = std::min(h - 1, static_cast<int>(std::floor(centre.y + radius.y - 0.5f)));
    PixelRect touched{};
    for (int y = y0; y <= y1; ++y) {
        // The span of this row whose texel centres lie inside the ellipse.
        const float t = (float(y) + 0.5f - centre.y) / radius.y;
        // Float rounding can push an edge row just outside, where the square root would have no
        // real value.
        if (t * t > 1) continue;
        const float half = radius.x * std::sqrt(1 - t * t);
        const int x0 = std::max(0, static_cast<int>(std::ceil(centre.x - half - 0.5f)));
        const int x1 = std::min(w - 1, static_cast<int>(std::floor(centre.x + half - 0.5f)));
        if (x1 < x0) continue;
        uint32_t* row = image_.pixels.data() + size_t(y) * size_t(w);
        bool changed = false;
        for (int x = x0; x <= x1; ++x) {
            const uint32_t alpha = row[x] >> 24;
            // Skipping cleared texels keeps overlapping stamps from counting one twice or
            // uploading unchanged rows.
            if (alpha == 0) continue;
            erased_ += alpha >= kSolidAlpha;
            row[x] &= 0x00FFFFFFu;
            changed = true;
        }
        if (changed) touched = unite(touched, {x0, y, x1 - x0 + 1, 1});
    }
    dirty = unite(dirty, touched);
}

// The rows are packed area.w apart in scratch_, while in image_ they lie a whole image width
// apart.
void EraseSurface::upload(PixelRect area) {
    const size_t w = size_t(area.w);
    scratch_.resize(w * size_t(area.h));
    for (int y = 0; y < area.h; ++y) {
        const uint32_t* row =
            image_.pixels.data() + size_t(area.y + y) * size_t(image_.size.width) + area.x;
        std::copy(row, row + w, scratch_.begin() + ptrdiff_t(size_t(y) * w));
    }
    device_->updateTexture(texture_, area, scratch_);
}

}  // namespace qb
