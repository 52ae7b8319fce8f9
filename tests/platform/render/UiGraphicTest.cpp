// UI graphic tests: a text is rendered again only when it changes, and an image's horizontal fill
// covers its share from the left, on the offscreen device.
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
