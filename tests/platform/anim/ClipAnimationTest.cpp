// ClipAnimation: playing on show, UI and world targets by path, alpha on tinted components, stop,
// looping from the scene, named clips, and the fall-backs for missing targets, files and names.
#include <gmock/gmock.h>

#include "AnimFixture.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

using namespace qb;

// slide.json (1 s, does not loop): "" moves (0, 0) -> (100, -50); "Label" fades 1 -> 0;
// "Arrow/Tip" turns 0 -> 90 degrees and, from 0.5 s, grows 1 -> 2; "Gone" names no object.
class ClipAnimationTest : public AnimFixture {
  protected:
    // A hidden hand under a canvas: RectTransform and Image, a Label text and Arrow/Tip below.
    GameObject& uiHand() {
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& hand = engine.createObject("Hand", &canvas.transform());
        // Hidden before anything is added, so a test can still attach its ClipAnimation and choose
        // the moment at which it wakes.
        hand.setActive(false);
        // A place that the slide does not pass through, so a test can tell an untouched hand from
        // a posed one.
        hand.addComponent<RectTransform>()->anchoredPosition = {300, 200};
        hand.addComponent<Image>();
        engine.createObject("Label", &hand.transform()).addComponent<Text>();
        GameObject& arrow = engine.createObject("Arrow", &hand.transform());
        engine.createObject("Tip", &arrow.transform());
        return hand;
    }
    static RectTransform& rect(GameObject& o) { return *o.getComponent<RectTransform>(); }
    // Both lookups are dereferenced unchecked, so this works only on a hand that has the Arrow/Tip
    // children made by uiHand().
    static Transform& tip(GameObject& hand) {
        return hand.findChild("Arrow")->findChild("Tip")->transform();
    }
};

TEST_F(ClipAnimationTest, PlaysWhenShownAndMovesAUiElementsAnchoredPosition) {
    GameObject& hand = uiHand();
    auto& anim = add<ClipAnimation>(hand, "Animation", {{"clip", "clips/slide.json"}});
    frames(30);
    EXPECT_FALSE(anim.isPlaying()) << "hidden: not played yet";
    EXPECT_EQ(rect(hand).anchoredPosition, (Vec2{300, 200}));

    hand.setActive(true);
    EXPECT_TRUE(anim.isPlaying());
    // Showing the object applies the first key before any frame runs. Keys are absolute places:
    // the hand goes to (0, 0), not to an offset from (300, 200).
    EXPECT_EQ(rect(hand).anchoredPosition, (Vec2{0, 0})) << "posed at once";
    // 30 frames are 0.5 s, half of the clip: (50, -25) for the hand, alpha 0.5 for the label and
    // 45 degrees for the tip. The tip's growth only starts at this moment, so its scale is still
    // 1.
    frames(30);
    EXPECT_NEAR(rect(hand).anchoredPosition.x, 50, 1e-3);
    EXPECT_NEAR(rect(hand).anchoredPosition.y, -25, 1e-3);
    EXPECT_EQ(hand.transform().localPosition(), (Vec3{})) << "a UI element's transform stays";
    EXPECT_NEAR(hand.findChild("Label")->getComponent<Text>()->color().a, 0.5f, 1e-4);
    EXPECT_NEAR(tip(hand).localRotation(), 45, 1e-3);
    EXPECT_EQ(tip(hand).localScale(), (Vec3{1, 1, 1}));
    // Now at 0.75 s, halfway through the growth that runs from 0.5 s to 1 s: 1.5.
    frames(15);
    EXPECT_NEAR(tip(hand).localScale().x, 1.5f, 1e-3);
    EXPECT_EQ(hand.getComponent<Image>()->color().a, 1) << "the hand's own alpha is not animated";

    frames(15);
    EXPECT_FALSE(anim.isPlaying()) << "a clip that does not loop ends";
    EXPECT_NEAR(rect(hand).anchoredPosition.x, 100, 1e-3);
    frames(30);
    EXPECT_NEAR(rect(hand).anchoredPosition.x, 100, 1e-3) << "and holds its last pose";

    // Hiding and showing starts the clip over even though it had ended.
    hand.setActive(false);
    hand.setActive(true);
    EXPECT_TRUE(anim.isPlaying()) << "shown again: plays from the start";
    EXPECT_EQ(rect(hand).anchoredPosition, (Vec2{0, 0}));

    // The clip has been played twice by now, so the report is kept to once per component and not
    // once per play.
    ASSERT_EQ(log.lines().size(), 1u) << "the missing target is reported once";
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("animates 'Gone', which is not there"));
}

TEST_F(ClipAnimationTest, MovesAWorldObjectsLocalPositionAndFadesItsSprites) {
    GameObject& thing = engine.createObject("Thing");
    thing.setActive(false);
    // The x and y of 7 are replaced by the keys, while z has no key in a two-dimensional position
    // and must survive, or the object would change its depth.
    thing.transform().setLocalPosition({7, 7, 3});
    // The same alpha track that faded a Text in the UI case finds a SpriteRenderer here: the path
    // picks the object, and the tinted component on it takes the value.
    auto* label = engine.createObject("Label", &thing.transform()).addComponent<SpriteRenderer>();
    add<ClipAnimation>(thing, "Animation", {{"clip", "clips/slide.json"}});
    thing.setActive(true);
    frames(30);
    EXPECT_NEAR(thing.transform().localPosition().x, 50, 1e-3);
    EXPECT_NEAR(thing.transform().localPosition().y, -25, 1e-3);
    EXPECT_EQ(thing.transform().localPosition().z, 3) << "depth is kept";
    EXPECT_NEAR(label->color().a, 0.5f, 1e-4);
}

TEST_F(ClipAnimationTest, WithoutPlayAutomaticallyItWaitsForPlayAndStopHoldsThePose) {
    GameObject& hand = uiHand();
    // The scene's loop setting contradicts the file, which does not loop, so the wrap below can
    // only come from the scene.
    auto& anim = add<ClipAnimation>(
        hand, "Animation",
        {{"clip", "clips/slide.json"}, {"playAutomatically", false}, {"loop", true}});
    hand.setActive(true);
    frames(10);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(rect(hand).anchoredPosition, (Vec2{300, 200}));

    anim.play();
    frames(90);  // 1.5 s: the scene's loop wins over the file's, so it has wrapped
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(rect(hand).anchoredPosition.x, 50, 1e-3);
    anim.stop();
    // 20 more frames would have moved a running slide on by a third of its way.
    frames(20);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_NEAR(rect(hand).anchoredPosition.x, 50, 1e-3);
}

TEST_F(ClipAnimationTest, AMissingOrBrokenClipLogsOnceAndPlaysNothing) {
    // Three ways to fail: no file, a file that is not JSON, and JSON with a bad key.
    for (const char* file : {"clips/missing.json", "broken/not_json.json", "broken/bad_key.json"}) {
        SCOPED_TRACE(file);
        // The log grows over the rounds, so each round compares with its own starting count.
        const size_t before = log.lines().size();
        auto& anim = spawn<ClipAnimation>("Animation", {{"clip", file}}, "Broken");
        // Showing the object has already tried the clip. This second attempt must not add a second
        // log line.
        anim.play();
        frames(5);
        EXPECT_FALSE(anim.isPlaying());
        ASSERT_EQ(log.lines().size(), before + 1);
        EXPECT_THAT(log.lines().back(), ::testing::HasSubstr(file));
        engine.destroy(anim.gameObject());
        frames(1);
    }
}

TEST_F(ClipAnimationTest, SetClipPicksANamedClipAndAnUnknownNameKeepsTheCurrentOne) {
    // "clip" is what plays on show; "clips" maps names to files that setClip() can pick later.
    auto& anim = spawn<ClipAnimation>(
        "Animation", {{"clip", "clips/slide.json"}, {"clips", {{"spin", "clips/spin.json"}}}},
        "Thing");
    GameObject& thing = anim.gameObject();
    frames(30);
    ASSERT_NEAR(thing.transform().localPosition().x, 50, 1e-3);

    // Picking a clip stops the current one but starts nothing: the pose stays at the slide's 50
    // until play() is called.
    ASSERT_TRUE(anim.setClip("spin"));
    EXPECT_FALSE(anim.isPlaying()) << "the slide stops where it was";
    frames(10);
    EXPECT_NEAR(thing.transform().localPosition().x, 50, 1e-3);
    anim.play();
    frames(60);
    EXPECT_NEAR(thing.transform().localRotation(), 90, 1e-3) << "the spin, from its start";
    EXPECT_NEAR(thing.transform().localPosition().x, 50, 1e-3) << "the spin moves nothing";

    const size_t before = log.lines().size();
    // Asked for twice, because the report must come once while the refusal comes both times.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(anim.setClip("wobble"));
    EXPECT_TRUE(anim.isPlaying()) << "an unknown name changes nothing";
    // The spin turns 90 degrees per second, so another 60 frames take it from 90 to 180. A restart
    // by the failed calls would have left it at 90.
    frames(60);
    EXPECT_NEAR(thing.transform().localRotation(), 180, 1e-3);
    ASSERT_EQ(log.lines().size(), before + 1) << "an unknown name is reported once";
    EXPECT_THAT(log.lines().back(), ::testing::HasSubstr("no clip named 'wobble'"));
}
