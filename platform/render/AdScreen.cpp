// AdScreen: flat shapes in the game's palette and texts from its table.
#include "platform/render/AdScreen.h"

#include <cmath>

#include "platform/ads/AdLayout.h"

namespace qb {

namespace {

constexpr Color kInk{0.176f, 0.165f, 0.290f, 1};
constexpr Color kCream{1, 0.965f, 0.914f, 1};
constexpr Color kCreamEdge{0.945f, 0.875f, 0.776f, 1};
constexpr Color kViolet{0.557f, 0.424f, 0.878f, 1};
constexpr Color kRed{0.949f, 0.329f, 0.357f, 1};
constexpr Color kGold{1, 0.784f, 0.239f, 1};
constexpr Color kGreen{0.235f, 0.769f, 0.416f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Fills only the first {0}; a text without the mark comes back unchanged.
std::string replaced(std::string s, const std::string& value) {
    const auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, value);
    return s;
}

}  // namespace

std::string AdScreen::text(const std::string& key) const {
    const std::vector<std::string>* row = texts_.row(key);
    // An unknown key is shown as it is, so a missing row is visible on screen.
    if (!row || row->empty()) return key;
    const int column = language_ ? language_() : 0;
    // A column that is negative or past the row's end, or an empty cell, falls back to column 0.
    if (column > 0 && column < static_cast<int>(row->size()) && !(*row)[column].empty())
        return (*row)[column];
    return (*row)[0];
}

void AdScreen::fill(Rect r, Color c) {
    const Vec2 a{r.x, r.y}, b{r.x + r.w, r.y}, d{r.x, r.y + r.h}, e{r.x + r.w, r.y + r.h};
    // Two triangles that share the diagonal from a to e, so six vertices for each rectangle.
    for (Vec2 p : {a, b, e, a, e, d}) vertices_.push_back({p, c, {}});
}

void AdScreen::label(Graphics& graphics, const std::string& s, Vec2 centre, int pixelSize, Color c,
                     int wrap) {
    TextRenderer* renderer = graphics.text();
    // Without a text renderer the shapes are still drawn, only the words are left out.
    if (!renderer) return;
    TextStyle style;
    style.pixelSize = std::max(8, pixelSize);
    style.align = TextAlign::Center;
    style.wrapWidth = wrap;
    style.bold = true;
    const int language = language_ ? language_() : 0;
    // The range is checked before the cast; outside it the style keeps its default language.
    if (language >= 0 && language <= static_cast<int>(TextLanguage::German))
        style.language = static_cast<TextLanguage>(language);
    const TextImage image = renderer->render(s, style);
    if (!image.texture.valid()) return;
    const float w = static_cast<float>(image.size.width), h = static_cast<float>(image.size.height);
    // Whole pixels keep the text sharp; a half-pixel offset from an odd width could blur it.
    const float x = std::round(centre.x - w * 0.5f), y = std::round(centre.y - h * 0.5f);
    TexturedQuad q;
    q.texture = image.texture;
    q.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    q.tint = c;
    graphics.device().drawQuad(q);
}

void AdScreen::draw(Graphics& graphics, Vec2 screen) {
    // Banners go first, so that a full-screen ad covers them.
    for (const StandInAds::Banner& banner : ads_.banners())
        if (banner.shown) drawBanner(graphics, screen, banner);
    if (ads_.screen()) drawScreen(graphics, screen, *ads_.screen());
}

void AdScreen::drawBanner(Graphics& graphics, Vec2 screen, const StandInAds::Banner& banner) {
    const float h = AdLayout::of(screen).bannerHeight;
    const float top = screen.y - h;
    vertices_.clear();
    fill({0, top, screen.x, h}, kCream);
    fill({0, top, screen.x, std::max(2.f, h * 0.04f)}, kInk);
    fill({0, screen.y - h * 0.08f, screen.x, h * 0.08f}, kCreamEdge);
    // A gold tag marks it a test ad at a glance.
    fill({h * 0.2f, top + h * 0.25f, h * 1.3f, h * 0.5f}, kGold);
    // The shapes must be submitted before the labels, or they would be painted over the text.
    graphics.device().drawTriangles(vertices_);
    const int size = static_cast<int>(h * 0.3f);
    // The tag's own centre: 0.2 h + 1.3 h / 2 = 0.85 h across and 0.25 h + 0.5 h / 2 = 0.5 h down.
    label(graphics, text("ads.testad"), {h * 0.85f, top + h * 0.5f}, size * 3 / 4, kInk);
    label(graphics, replaced(text("ads.banner"), banner.network),
          {screen.x * 0.55f, top + h * 0.5f}, size, kInk);
}

void AdScreen::drawScreen(Graphics& graphics, Vec2 screen, const StandInAds::Screen& ad) {
    const AdLayout l = AdLayout::of(screen);
    const Rect& c = l.card;
    // The card is measured as 900 units wide: at 450 pixels a unit is 0.5, and the 170-unit header
    // is 85 pixels high.
    const float unit = c.w / 900;
    vertices_.clear();
    fill({0, 0, screen.x, screen.y}, kInk);  // the ad covers the game whole
    // The same size as the card but 12 units lower, so only a strip below the card stays visible.
    fill({c.x, c.y + 12 * unit, c.w, c.h}, kCreamEdge);
    fill(c, kCream);
    fill({c.x, c.y, c.w, 170 * unit}, kViolet);
    fill(l.closeButton, kRed);
    const Rect badge{c.x + 150 * unit, c.y + 300 * unit, c.w - 300 * unit, 340 * unit};
    // Drawn before the gold badge and 8 units larger on each side, which leaves a border.
    fill({badge.x - 8 * unit, badge.y - 8 * unit, badge.w + 16 * unit, badge.h + 16 * unit}, kInk);
    fill(badge, kGold);
    // With a reward time of 5 and the ad shown 2 seconds ago, left is 3 and the bar is 40% full.
    const double left = std::max(0.0, ad.rewardSeconds - (ads_.now() - ad.shownAt));
    if (ad.rewarded) {
        // A reward time of zero counts as done and avoids a division by zero.
        const float done =
            ad.rewardSeconds > 0 ? static_cast<float>(1 - left / ad.rewardSeconds) : 1.f;
        const Rect bar{c.x + 100 * unit, c.y + 900 * unit, c.w - 200 * unit, 40 * unit};
        fill(bar, kCreamEdge);
        fill({bar.x, bar.y, bar.w * std::clamp(done, 0.f, 1.f), bar.h}, kGreen);
    }
    graphics.device().drawTriangles(vertices_);

    const int big = static_cast<int>(64 * unit);
    label(graphics, text("ads.testad"), {c.x + 280 * unit, c.y + 85 * unit}, big, kWhite);
    label(graphics, text("ads.close"), l.closeButton.center(), static_cast<int>(48 * unit), kWhite);
    label(graphics, ad.network, badge.center() + Vec2{0, -60 * unit}, static_cast<int>(96 * unit),
          kInk);
    label(graphics, text("ads.kind." + std::string(adKindName(ad.kind))),
          badge.center() + Vec2{0, 70 * unit}, big, kInk);
    label(graphics, text("ads.explain"), {c.center().x, c.y + 760 * unit},
          static_cast<int>(40 * unit), kInk, static_cast<int>(c.w - 160 * unit));
    if (ad.rewarded) {
        // The wording follows ad.earned, not the countdown. Seconds are rounded up, so 2.1 shows
        // 3; taking off 1e-9 first keeps a rounding error just above 3 from showing 4.
        const std::string line =
            ad.earned ? text("ads.reward_earned")
                      : replaced(text("ads.reward_in"),
                                 std::to_string(static_cast<int>(std::ceil(left - 1e-9))));
        label(graphics, line, {c.center().x, c.y + 1020 * unit}, static_cast<int>(52 * unit),
              ad.earned ? kGreen : kInk);
    }
}

bool AdScreen::hitsClose(Vec2 screen, Vec2 at) const {
    return AdLayout::of(screen).closeButton.contains(at);
}

}  // namespace qb
