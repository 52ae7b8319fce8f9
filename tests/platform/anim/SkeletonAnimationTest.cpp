// SkeletonAnimation: the part objects, looping at several frame rates, sprite keys, switching,
// time scale, flip, completion, and the fall-backs for unknown names and broken files.
#include <gmock/gmock.h>

#include <cmath>

#include "AnimFixture.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/SkeletonAnimation.h"

using namespace qb;

namespace {

// puppet.json: body (order 0) with head (order 2) and arm (order 1) under it; "wave" (2 s, loops)
// swings the arm 0 -> 90 -> 0 degrees and moves and re-sprites the head; "bow" (1 s, does not
// loop) turns the body 0 -> 30 degrees and squashes it.
constexpr const char* kPuppet = "skeletons/puppet.json";

float armSwing(double t) {  // the arm's rotation in "wave" at animation time t
    // The swing repeats every 2 s, rising for the first and falling for the second. At 2.5 s the
    // phase is 0.5, giving 45 degrees; at 5.75 s it is 1.75, giving 0.25 * 90 = 22.5.
    const double phase = std::fmod(t, 2.0);
    return static_cast<float>(phase <= 1 ? phase * 90 : (2 - phase) * 90);
}

}  // namespace

class SkeletonAnimationTest : public AnimFixture {
  protected:
    // The fields are taken by value so that the skeleton can be added to them. spawn() sets them
    // while the object is hidden, so an "animation" among them is already posed when this returns.
    SkeletonAnimation& puppet(nlohmann::json fields, const std::string& name = "Puppet") {
        fields["skeleton"] = kPuppet;
        return spawn<SkeletonAnimation>("SkeletonAnimation", fields, name);
    }
    // The part is dereferenced unchecked: only names that the skeleton has may be passed.
    static Transform& t(SkeletonAnimation& s, const char* part) {
        return s.part(part)->transform();
    }
    static SpriteRenderer& r(SkeletonAnimation& s, const char* part) {
        return *s.part(part)->getComponent<SpriteRenderer>();
    }
};

TEST_F(SkeletonAnimationTest, BuildsOnePartObjectPerPartInTheSkeletonsHierarchy) {
    // The component's order is a base that each part's own order is added to: body 10 + 0, arm 10
    // + 1, head 10 + 2. This keeps the parts' order among themselves while moving the whole
    // character between layers.
    SkeletonAnimation& s = puppet({{"sortingOrder", 10}, {"maskInteraction", "VisibleInsideMask"}});
    EXPECT_EQ(engine.find("Puppet/body"), s.part("body"));
    EXPECT_EQ(engine.find("Puppet/body/head"), s.part("head"));
    EXPECT_EQ(engine.find("Puppet/body/arm"), s.part("arm"));
    // An unknown part is answered with null and without a report, as the empty log below confirms.
    EXPECT_EQ(s.part("tail"), nullptr);
    EXPECT_EQ(r(s, "head").sprite.path, "art/blue.svg");
    EXPECT_EQ(r(s, "body").sortingOrder, 10);
    EXPECT_EQ(r(s, "arm").sortingOrder, 11);
    EXPECT_EQ(r(s, "head").sortingOrder, 12);
    EXPECT_EQ(r(s, "arm").maskInteraction, MaskInteraction::VisibleInsideMask);
    // Without an animation the parts stand in their setup pose.
    EXPECT_EQ(t(s, "arm").localPosition(), (Vec3{0.5f, 0, 0}));
    // The setup angle of 10 differs from the 0 at which "wave" and its arm track begin, so later
    // tests can tell a part at rest from an animated one.
    EXPECT_FLOAT_EQ(t(s, "arm").localRotation(), 10);
    EXPECT_EQ(t(s, "arm").localScale(), (Vec3{1, 2, 1}));
    EXPECT_EQ(s.animationName(), "");
    EXPECT_TRUE(log.lines().empty());

    // The change reaches the existing parts at once, without a frame.
    s.setMaskInteraction(MaskInteraction::None);
    EXPECT_EQ(r(s, "head").maskInteraction, MaskInteraction::None);

    std::string error;
    const std::filesystem::path file = engine.assetPath(kPuppet);
    // The pointers are compared, not the contents: both calls must hand out the same parsed
    // skeleton.
    EXPECT_EQ(AnimationFiles::skeleton(file, error), AnimationFiles::skeleton(file, error))
        << "one parse per file";
}

TEST_F(SkeletonAnimationTest, LoopingWrapsAtEveryFrameRate) {
    int made = 0;
    for (int fps : {30, 60, 144})
        for (double seconds : {0.25, 1.5, 2.0, 2.5, 5.75, 61.0}) {
            SkeletonAnimation& s = puppet({{"animation", "wave"}}, "P" + std::to_string(made++));
            // Not every time is a whole number of frames: 0.25 s at 30 fps is 7.5, rounded to 8.
            // The expected angle is therefore worked out from n / fps, here 0.267 s and 24
            // degrees, and not from the listed seconds.
            const int n = static_cast<int>(std::lround(seconds * fps));
            frames(n, 1.0 / fps);
            // The 61 s case wraps 30 times, so an error that each wrap adds to the clock would
            // show up here.
            EXPECT_NEAR(t(s, "arm").localRotation(), armSwing(n / double(fps)), 1e-3)
                << fps << " fps, " << seconds << " s";
            EXPECT_FALSE(s.isComplete());
            engine.destroy(s.gameObject());
        }
}

TEST_F(SkeletonAnimationTest, KeysTakeEffectOnTheFrameThatReachesThem) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        SkeletonAnimation& s = puppet({{"animation", "wave"}}, "P" + std::to_string(fps));
        const double dt = 1.0 / fps;
        int frame = 0;
        // Takes a frame number counted from the start and runs only the difference, so the targets
        // must not go backwards.
        auto runTo = [&](int target) {
            frames(target - frame, dt);
            frame = target;
        };
        // The head's first position key is at 0.5 s: its setup place holds until then.
        runTo(fps / 2 - 1);
        EXPECT_EQ(t(s, "head").localPosition(), (Vec3{0, 1.5f, 0}));
        // At 30 fps this is frame 15, exactly 0.5 s; the check above was at frame 14. Half seconds
        // are whole frames at all three rates, so each key can be tested on its own frame and on
        // the one before.
        runTo(fps / 2);
        EXPECT_NEAR(t(s, "head").localPosition().y, 2, 1e-4);
        // The sprite keys lie at 1 s (green) and 1.5 s (blue). Until the first is reached, the
        // setup picture stays.
        runTo(fps - 1);
        EXPECT_EQ(r(s, "head").sprite.path, "art/blue.svg") << "before its first sprite key";
        runTo(fps);
        EXPECT_EQ(r(s, "head").sprite.path, "art/green.svg");
        runTo(fps * 3 / 2 - 1);
        EXPECT_EQ(r(s, "head").sprite.path, "art/green.svg");
        runTo(fps * 3 / 2);
        EXPECT_EQ(r(s, "head").sprite.path, "art/blue.svg");
        // After the wrap the clock is before the head's first keys again, so its setup place must
        // come back. Keeping the last sampled value would leave the head where the previous round
        // ended.
        runTo(fps * 2);
        EXPECT_EQ(t(s, "head").localPosition(), (Vec3{0, 1.5f, 0})) << "wrapped to the start";
        EXPECT_EQ(r(s, "head").sprite.path, "art/blue.svg");
    }
}

TEST_F(SkeletonAnimationTest, SetAnimationStartsFromItsFirstFrameAtOnce) {
    SkeletonAnimation& s = puppet({{"animation", "wave"}});
    frames(75);  // 1.25 s: the head is green and up, the arm swinging back
    // The new animation is posed inside this call. No frame runs before the checks, so nothing of
    // the old pose could be drawn under the new name.
    s.setAnimation("bow", false);
    EXPECT_EQ(s.animationName(), "bow");
    EXPECT_FLOAT_EQ(t(s, "body").localRotation(), 0);
    // Parts the new animation does not move return to their setup pose.
    EXPECT_FLOAT_EQ(t(s, "arm").localRotation(), 10);
    EXPECT_EQ(t(s, "head").localPosition(), (Vec3{0, 1.5f, 0}));
    EXPECT_EQ(r(s, "head").sprite.path, "art/blue.svg");
    // Half of the 1 s bow: 15 of its 30 degrees.
    frames(30);
    EXPECT_NEAR(t(s, "body").localRotation(), 15, 1e-3);
    s.setAnimation("bow", false);
    EXPECT_FLOAT_EQ(t(s, "body").localRotation(), 0) << "the same name starts over too";

    s.setAnimation("wave");  // the file's own setting: loops
    // 150 frames are 2.5 s, which wraps to 0.5 s and so to 45 degrees.
    frames(150);
    EXPECT_NEAR(t(s, "arm").localRotation(), 45, 1e-3);
    EXPECT_FALSE(s.isComplete());
}

TEST_F(SkeletonAnimationTest, TimeScaleStretchesTheAnimationsOwnTime) {
    // Frozen is not the same as unposed: the arm stands at the first key's 0 and not at its setup
    // angle of 10.
    SkeletonAnimation& s = puppet({{"animation", "wave"}, {"timeScale", 0}});
    frames(60);
    EXPECT_FLOAT_EQ(t(s, "arm").localRotation(), 0) << "time scale 0 freezes";
    s.setTimeScale(2);
    // 0.25 s at scale 2 is 0.5 s of animation, so the arm is at 45 degrees.
    frames(15);  // 0.25 s of game time
    EXPECT_NEAR(t(s, "arm").localRotation(), 45, 1e-3);
    engine.clock().setTimeScale(0.5);  // game time itself slowed: both scales multiply
    // 0.5 s of frames, times 0.5 for the game clock, times 2 for the component, adds another 0.5
    // s. That brings the animation to 1 s, the top of the swing.
    frames(30);
    EXPECT_NEAR(t(s, "arm").localRotation(), 90, 1e-3);
}

TEST_F(SkeletonAnimationTest, FlipXMirrorsThePartsAboutTheCharactersAxis) {
    SkeletonAnimation& plain = puppet({{"animation", "bow"}}, "Plain");
    SkeletonAnimation& flipped = puppet({{"animation", "bow"}, {"flipX", true}}, "Flipped");
    // Moved off the origin so that the mirror axis is x = 2. Mirroring about the world's zero
    // would fail the checks below.
    for (auto* s : {&plain, &flipped}) s->transform().setLocalPosition({2, -1, 0});
    frames(30);  // the body has turned 15 degrees, carrying the arm and head with it
    for (const char* name : {"body", "arm", "head"}) {
        const Vec3 a = t(plain, name).position(), b = t(flipped, name).position();
        // The offset from the axis changes sign while the height stays. Angles change sign too,
        // and each sprite is flipped itself, or the pictures would face the old way in mirrored
        // places.
        EXPECT_NEAR(b.x - 2, -(a.x - 2), 1e-4) << name;
        EXPECT_NEAR(b.y, a.y, 1e-4) << name;
        EXPECT_NEAR(t(flipped, name).rotation(), -t(plain, name).rotation(), 1e-3) << name;
        EXPECT_TRUE(r(flipped, name).flipX) << name;
        EXPECT_FALSE(r(plain, name).flipX) << name;
    }
    EXPECT_NE(t(plain, "arm").position().x, 2.0f) << "the arm is off the axis, so mirroring shows";

    flipped.setFlipX(false);
    // Both puppets have played the same 30 frames, so the plain one shows where the other must be
    // once it is unflipped.
    EXPECT_NEAR(t(flipped, "arm").position().x, t(plain, "arm").position().x, 1e-4)
        << "unflipping poses at once";
    EXPECT_FALSE(r(flipped, "arm").flipX);
}

TEST_F(SkeletonAnimationTest, ANonLoopingAnimationCompletesAndHoldsItsLastPose) {
    SkeletonAnimation& s = puppet({{"animation", "bow"}});
    frames(30);
    EXPECT_FALSE(s.isComplete());
    frames(30);  // 60 steps of 1/60 sum to a hair under 1 s: still the end
    EXPECT_TRUE(s.isComplete());
    frames(120);
    EXPECT_TRUE(s.isComplete());
    // The last key's own value is held, so the angle matches closely even after 120 frames past
    // the end.
    EXPECT_FLOAT_EQ(t(s, "body").localRotation(), 30);
    EXPECT_EQ(t(s, "body").localScale(), (Vec3{1.5f, 0.5f, 1}));

    s.setAnimation("bow", true);  // the caller's loop wins over the file's
    // 75 frames are 1.25 s, which wraps to 0.25 s: a quarter of 30 degrees is 7.5. Without looping
    // the body would stand at 30.
    frames(75);
    EXPECT_FALSE(s.isComplete());
    EXPECT_NEAR(t(s, "body").localRotation(), 7.5, 1e-3);

    SkeletonAnimation& looping = puppet({{"animation", "bow"}, {"loop", true}}, "Looping");
    frames(75);
    EXPECT_NEAR(t(looping, "body").localRotation(), 7.5, 1e-3) << "the scene's loop wins too";
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationLogsOnceAndTheCurrentOnePlaysOn) {
    SkeletonAnimation& s = puppet({{"animation", "wave"}});
    frames(30);
    s.setAnimation("dance", true);
    // The second request differs only in its loop argument and must not bring a second report.
    s.setAnimation("dance", false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("no animation 'dance'"));
    EXPECT_EQ(s.animationName(), "wave");
    EXPECT_NEAR(t(s, "arm").localRotation(), 45, 1e-3) << "the pose stays";
    // The wave goes on from 0.5 s to 1 s, so the refused calls did not reset its clock either.
    frames(30);
    EXPECT_NEAR(t(s, "arm").localRotation(), 90, 1e-3);

    // Reports are kept per component: a new puppet with the same bad name logs its own line. With
    // no earlier animation to fall back on, it stays in the setup pose and does not count as
    // complete.
    SkeletonAnimation& unstarted = puppet({{"animation", "dance"}}, "Unstarted");
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(unstarted.animationName(), "");
    EXPECT_FLOAT_EQ(t(unstarted, "arm").localRotation(), 10) << "setup pose";
    EXPECT_FALSE(unstarted.isComplete());
    // Nothing is checked afterwards; updating without an animation only has to run through.
    frames(5);
}

TEST_F(SkeletonAnimationTest, AMissingOrBrokenSkeletonLogsOneLineAndBuildsNothing) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The cases fail at successively deeper stages: opening the file, reading it as JSON, linking
    // the parts, matching tracks to parts and reading a single key. The third shows that a parent
    // must be listed before its children.
    for (const Case c : {
             Case{"skeletons/missing.json", "missing.json: cannot open the file"},
             {"broken/not_json.json", "not_json.json: not valid JSON"},
             {"broken/unknown_parent.json", "/parts/0/parent: no part 'body' listed before"},
             {"broken/track_of_no_part.json", "/animations/idle/tracks: no part named 'tail'"},
             {"broken/bad_key.json",
              "/animations/idle/tracks/body/position/1: expected [time, value]"},
             {"", "no skeleton file set"},
         }) {
        SCOPED_TRACE(c.file);
        const size_t before = log.lines().size();
        auto& s = spawn<SkeletonAnimation>("SkeletonAnimation",
                                           {{"skeleton", c.file}, {"animation", "idle"}}, "Broken");
        // The scene also asks for the animation "idle", but a skeleton that failed to load must
        // not add a second line about the animation.
        ASSERT_EQ(log.lines().size(), before + 1);
        EXPECT_THAT(log.lines().back(), ::testing::HasSubstr(c.message));
        // A failed load leaves no half-built character behind: no child objects, and part() finds
        // nothing.
        EXPECT_TRUE(s.transform().children().empty());
        EXPECT_EQ(s.part("body"), nullptr);
        frames(10);
        // Game code may go on using the component without knowing that its file failed, so these
        // calls have to cope with a missing skeleton and stay quiet.
        s.setAnimation("idle", true);
        s.setFlipX(true);
        s.setMaskInteraction(MaskInteraction::VisibleOutsideMask);
        EXPECT_FALSE(s.isComplete());
        EXPECT_EQ(log.lines().size(), before + 1) << "the file is reported once";
        engine.destroy(s.gameObject());
        frames(1);
    }
}
