// Notice: timing and drawing of the toast.
#include "platform/render/Notice.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trace.h"
#include "platform/time/Clock.h"

namespace qb {

void Notice::show(std::string text) {
    text_ = std::move(text);
    shownAt_ = clock_.realTime();
    trace_.event("notice", {{"text", text_}});
}

void Notice::showCopied(const std::string& detail) {
    show(detail.empty() ? copiedCaption_ : copiedCaption_ + "\n" + detail);
}

bool Notice::showing() const {
    return shownAt_ >= 0 && clock_.realTime() - shownAt_ < kSeconds;
}

void Notice::draw(Graphics& graphics, Vec2 screen) {
    TextRenderer* renderer = graphics.text();
    if (!showing() || !renderer) return;
    const float alpha =
        static_cast<float>(std::clamp((kSeconds - (clock_.realTime() - shownAt_)) / 0.3, 0.0, 1.0));
    TextStyle style;
    style.pixelSize = std::max(12, static_cast<int>(screen.y * 0.024f));
    style.align = TextAlign::Center;
    // An address has no spaces: lines wrap within the screen, so none runs off its sides.
    style.wrapWidth = static_cast<int>(screen.x * 0.8f);
    const TextImage image = renderer->render(text_, style);
    if (!image.texture.valid()) return;
    const float w = static_cast<float>(image.size.width), h = static_cast<float>(image.size.height);
    const float radius = h * 0.5f + style.pixelSize * 0.5f;
    const Vec2 centre{screen.x * 0.5f, screen.y * 0.82f};
    // The pill hugs the glyphs, not the wrapped image's full width.
    const float ink = image.ink.empty() ? w : static_cast<float>(image.ink.w);
    const float half = std::max(0.f, ink * 0.5f - radius * 0.5f);
    const Color fill{0.176f, 0.165f, 0.290f, 0.88f * alpha};  // the ink colour
    // The pill's outline (two half circles), filled as a fan from its centre so no part of it
    // is blended twice.
    std::vector<Vec2> outline;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = static_cast<float>(M_PI) * (0.5f + static_cast<float>(i) / kSteps);
        outline.push_back(
            {centre.x - half + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    for (int i = 0; i <= kSteps; ++i) {
        const float a = static_cast<float>(M_PI) * (1.5f + static_cast<float>(i) / kSteps);
        outline.push_back(
            {centre.x + half + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    vertices_.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        vertices_.push_back({centre, fill, {}});
        vertices_.push_back({outline[i], fill, {}});
        vertices_.push_back({outline[(i + 1) % outline.size()], fill, {}});
    }
    graphics.device().drawTriangles(vertices_);
    TexturedQuad q;
    q.texture = image.texture;
    q.corners = {Vec2{centre.x - w * 0.5f, centre.y - h * 0.5f},
                 Vec2{centre.x + w * 0.5f, centre.y - h * 0.5f},
                 Vec2{centre.x + w * 0.5f, centre.y + h * 0.5f},
                 Vec2{centre.x - w * 0.5f, centre.y + h * 0.5f}};
    q.tint = {1, 1, 1, alpha};
    graphics.device().drawQuad(q);
}

}  // namespace qb
