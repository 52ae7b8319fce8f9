// AdScreen: draws the stand-in ad networks over the game: the full-screen test ad on top of
// everything and the banners as a strip at the bottom.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/StandInAds.h"
#include "platform/core/TextTable.h"
#include "platform/render/Graphics.h"

namespace qb {

class AdScreen {
  public:
    // texts: the game's texts table (its "ads." rows); language: the column to show now.
    AdScreen(const StandInAds& ads, TextTable texts, std::function<int()> language)
        : ads_(ads), texts_(std::move(texts)), language_(std::move(language)) {}

    void draw(Graphics& graphics, Vec2 screen);
    // A press in the window while a full-screen ad is up: true when it landed on the close
    // button. The press never reaches the game either way.
    bool hitsClose(Vec2 screen, Vec2 at) const;

  private:
    // The row in the current language, English while the cell is empty.
    std::string text(const std::string& key) const;
    void drawScreen(Graphics& graphics, Vec2 screen, const StandInAds::Screen& ad);
    void drawBanner(Graphics& graphics, Vec2 screen, const StandInAds::Banner& banner);
    void fill(Rect r, Color c);
    void label(Graphics& graphics, const std::string& s, Vec2 centre, int pixelSize, Color c,
               int wrap = 0);

    const StandInAds& ads_;
    TextTable texts_;
    std::function<int()> language_;
    std::vector<Vertex> vertices_;
};

}  // namespace qb
