// UI graphic tests: a text is rendered again only when it changes, an image's horizontal fill
// covers its share from the left and a round image is the disc in its rectangle, on the offscreen
// device.
#include "RenderFixture.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

using namespace qb;

class UiGraphicTest : public RenderFixture {
  protected:
    // A child whose rect fills its parent's.
    GameObject& filling(const char* name, GameObject& parent) {
        GameObject& child = engine.createObject(name, &parent.transform());
        auto* rt = child.addComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        return child;
    }
    // A label of these words on the UI canvas, 800 x 200.
    Text& label(const char* words) {
        GameObject& object = engine.createObject("Label", &uiCanvas().transform());
        object.addComponent<RectTransform>()->sizeDelta = {800, 200};
        Text* t = object.addComponent<Text>();
        t->setText(words);
        return *t;
    }
};

TEST_F(UiGraphicTest, TextIsRenderedAgainOnlyWhenItChanges) {
    Text* t = &label("Level 1");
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

// A button popping in scales its label: the label keeps the one image it has at rest, drawn at
// the scaled size (here within the middle of its box at half scale), and rest looks as before.
TEST_F(UiGraphicTest, TextScaledByItsParentIsDrawnFromItsRestingImage) {
    GameObject& canvas = uiCanvas();
    GameObject& button = engine.createObject("Button", &canvas.transform());
    button.addComponent<RectTransform>()->sizeDelta = {1000, 400};
    GameObject& label = filling("Label", button);
    Text* t = label.addComponent<Text>();
    t->setText("Next level");
    t->block.fontSize = 150;
    t->block.color = {1, 1, 1, 1};
    const PixelRect whole{0, 0, kScreen.width, kScreen.height};
    frame.render();
    const std::vector<uint32_t> rest = device.readPixels(whole);
    const int first = text.renderCount();
    auto inked = [&](PixelRect r) {  // pixels of the text (white over the blue background)
        int count = 0;
        for (uint32_t p : device.readPixels(r)) count += (p >> 16 & 0xFF) > 0x80;
        return count;
    };
    const PixelRect box{10, 215, 250, 50};  // the button's box on screen: 1000 x 400 at 1/4
    const int atRest = inked(box);
    ASSERT_GT(atRest, 200);
    for (float s : {0.0f, 0.2f, 0.5f, 0.83f, 1.0f}) {
        button.transform().setLocalScale({s, s, 1});
        frame.render();
        if (s == 0.5f) {
            EXPECT_EQ(inked({72, 227, 126, 26}), inked(box)) << "all of it in the middle half";
            EXPECT_NEAR(inked(box), atRest / 4.0, atRest / 8.0);
        }
    }
    EXPECT_EQ(text.renderCount(), first);
    EXPECT_EQ(device.readPixels(whole), rest);
}

// A hidden text prepared ahead is rasterised as the next drawn frame ends, not in the logic
// before it: shown later, it draws that image.
TEST_F(UiGraphicTest, PreparedTextShowsWithoutRasterisingAgain) {
    Text* t = &label("Well done!");
    GameObject& object = t->gameObject();
    object.setActive(false);
    frame.render();
    const int before = text.renderCount();
    t->prepare(graphics);
    EXPECT_EQ(text.renderCount(), before);
    frame.render();
    EXPECT_EQ(text.renderCount(), before + 1);
    object.setActive(true);
    frame.render();
    EXPECT_EQ(text.renderCount(), before + 1);
}

TEST_F(UiGraphicTest, HorizontalFillCoversItsShareFromTheLeft) {
    GameObject& canvas = uiCanvas();
    GameObject& bar = filling("Bar", canvas);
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
