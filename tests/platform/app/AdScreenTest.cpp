// The stand-in's test ads on screen: a full-screen ad covers the game whole, its close button is
// drawn where the window's hit test looks for it, and a banner is a strip at the bottom.
#include <gtest/gtest.h>

#include "platform/ads/AdLayout.h"
#include "platform/ads/StandInAds.h"
#include "platform/app/GameServices.h"
#include "platform/render/AdScreen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/Pixels.h"

namespace {

using qb::pixels::near;

// Draws the game offscreen at 540 x 960 and judges each ad by single pixels. Each test samples a
// point before the ad, shows the ad, samples again, then takes the ad away and expects the first
// colour back. The layout that gives the test its coordinates is built from the same screen size
// as the game, so the two agree on where the button and the strip lie.
class AdScreenTest : public ::testing::Test {
  protected:
    AdScreenTest() {
        log.setQuiet(true);
        qb::GameSetup setup;
        setup.display = qb::GameSetup::Display::Offscreen;
        setup.screen = {540, 960};
        // With no latency the ad is up after a single frame of 1/60 second, and 100 seconds of
        // viewing cannot pass within a test.
        setup.adProfile =
            qb::AdProfile::parse(R"({"default": {"viewSeconds": 100, "latency": 0}})", "test");
        game = std::make_unique<qb::GameServices>(setup, qb::BuildSettings{}, log, trace);
    }
    // Renders anew on every call, so a change to the ads is seen without stepping the game. The
    // mask drops the top byte, which leaves a 24-bit value to compare with colours such as
    // 0x2D2A4A.
    uint32_t pixel(qb::Vec2 at) {
        game->frameRenderer().render();
        return game->device().readPixels(
                   {static_cast<int>(at.x), static_cast<int>(at.y), 1, 1})[0] &
               0xFFFFFFu;
    }

    qb::Log log;
    qb::Trace trace;
    std::unique_ptr<qb::GameServices> game;
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

TEST_F(AdScreenTest, FullScreenAdCoversTheGameAndItsCloseButtonIsWhereTheHitTestLooks) {
    const qb::Vec2 screen{540, 960};
    const qb::AdLayout layout = qb::AdLayout::of(screen);
    const qb::Vec2 close = layout.closeButton.center();
    const uint32_t before = pixel({4, 4});
    game->standInAds().show("admob", qb::AdKind::Rewarded, alive, {});
    game->frame(1.0 / 60);
    ASSERT_TRUE(game->standInAds().screen());
    EXPECT_TRUE(near(pixel({4, 4}), 0x2D2A4A))
        << "ink over the game, which was " << std::hex << before;
    // The button's red shows at its edge, inside its rectangle, where its caption is not.
    EXPECT_TRUE(near(pixel({layout.closeButton.x + 3, layout.closeButton.y + 3}), 0xF2545B));
    EXPECT_TRUE(game->adScreen()->hitsClose(screen, close));
    // Two pixels left of the button at the same height, so only the x coordinate makes this a
    // miss.
    EXPECT_FALSE(game->adScreen()->hitsClose(screen, {layout.closeButton.x - 2, close.y}));
    game->standInAds().closeScreen();
    EXPECT_EQ(pixel({4, 4}), before);
}

TEST_F(AdScreenTest, BannerIsAStripAtTheBottomWhileShown) {
    const float height = qb::AdLayout::of({540, 960}).bannerHeight;
    // Half the banner's height above the bottom edge is the middle of the strip, and x = 4 checks
    // that it reaches the left side.
    const uint32_t before = pixel({4, 960 - height / 2});
    const int id = game->standInAds().addBanner("facebook");
    EXPECT_EQ(pixel({4, 960 - height / 2}), before) << "not drawn before it is shown";
    game->standInAds().setBannerShown(id, true);
    EXPECT_TRUE(near(pixel({4, 960 - height / 2}), 0xFFF6E9));
    // Four pixels above the strip's top edge, which lies at 960 - height.
    EXPECT_EQ(pixel({4, 960 - height - 4}), before) << "nothing above the strip";
    game->standInAds().removeBanner(id);
    EXPECT_EQ(pixel({4, 960 - height / 2}), before);
}

}  // namespace
