// UI graphic tests: a text is rendered again only when it changes, an image's horizontal fill
// covers its share from the left and a round image is the disc in its rectangle, on the offscreen
// device.
#include "RenderFixture.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

using namespace qb;

class UiGraphicTest : public RenderFixture {};

TEST_F(UiGraphicTest, TextIsRenderedAgainOnlyWhenItChanges) {
    GameObject& canvas = uiCanvas();
    GameObject& label = engine.createObject("Label", &canvas.transform());
    label.addComponent<RectTransform>()->sizeDelta = {800, 200};
    Text* t = label.addComponent<Text>();
    t->setText("Level 1");
    frame.render();
    const int first = text.renderCount();
    frame.render();
    t->setColor({1, 0, 0, 0.5f});  // a colour or fade reuses the image
    frame.render();
    EXPECT_EQ(text.renderCount(), first);
    t->setText("Level 2");
    frame.render();
    EXPECT_EQ(text.renderCount(), first + 1);
}

TEST_F(UiGraphicTest, HorizontalFillCoversItsShareFromTheLeft) {
    GameObject& canvas = uiCanvas();
    GameObject& bar = engine.createObject("Bar", &canvas.transform());
    auto* rt = bar.addComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* image = bar.addComponent<Image>();
    image->tint = {1, 0, 0, 1};
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    frame.render();
    EXPECT_EQ(rgb(device.readPixels({60, 240, 1, 1})[0]), 0xFF0000u);
    EXPECT_EQ(rgb(device.readPixels({210, 240, 1, 1})[0]), 0x0000FFu);
}

TEST_F(UiGraphicTest, ARoundImageIsTheDiscInItsRectangle) {
    GameObject& canvas = uiCanvas();
    GameObject& icon = engine.createObject("Icon", &canvas.transform());
    auto* rt = icon.addComponent<RectTransform>();
    rt->sizeDelta = {540, 540};  // 135 x 135 pixels in the middle of the 270 x 480 screen
    auto* image = icon.addComponent<Image>();
    image->tint = {1, 0, 0, 1};
    image->round = true;
    frame.render();
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    // The centre and just inside the rim are red; the square's corners are not drawn.
    for (const Probe& p : {Probe{135, 240, 0xFF0000u}, Probe{135 + 60, 240, 0xFF0000u},
                           Probe{135, 240 - 60, 0xFF0000u}, Probe{135 - 62, 240 - 62, 0x0000FFu},
                           Probe{135 + 62, 240 + 62, 0x0000FFu}})
        EXPECT_EQ(rgb(device.readPixels({p.x, p.y, 1, 1})[0]), p.colour) << p.x << "," << p.y;
}
