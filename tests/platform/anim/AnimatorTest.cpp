// Animator: the speed parameter runs, freezes and resumes a looping clip where it stands; an
// undeclared parameter is reported and changes nothing.
#include <gmock/gmock.h>

#include "AnimFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"

using namespace qb;

// sweep.json (2 s, loops): "" moves x from -2 to 2 over 1 s and back over the next.
class AnimatorTest : public AnimFixture {
  protected:
    // The object is hidden while its components are added, so neither wakes before both are in
    // place with their fields set.
    AnimatorTest() {
        marker.setActive(false);
        clip = &add<ClipAnimation>(marker, "Animation", {{"clip", "clips/sweep.json"}});
        animator = &add<Animator>(marker, "Animator", {{"parameters", {{"Speed", 1}}}});
        marker.setActive(true);
    }
    float x() const { return marker.transform().localPosition().x; }

    // Initialised after the AnimFixture base, so the engine exists by then, and before the
    // constructor body that uses it.
    GameObject& marker = engine.createObject("Marker");
    ClipAnimation* clip = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SpeedZeroFreezesTheSweepWhereItIsAndOneResumesItFromThere) {
    // 15 frames are 0.25 s at 4 units per second: -2 + 1 = -1.
    frames(15);
    EXPECT_NEAR(x(), -1, 1e-3);
    animator->setFloat("Speed", 0);
    EXPECT_EQ(animator->getFloat("Speed"), 0);
    frames(120);
    EXPECT_NEAR(x(), -1, 1e-3) << "frozen";
    animator->setFloat("Speed", 1);
    frames(60);
    EXPECT_NEAR(x(), 1, 1e-3) << "on from -1: up to 2 and back to 1";
    // The clip stands at 1.25 s. 30 frames at double speed add 1 s, giving 2.25 s, which wraps to
    // 0.25 s and so to -1 again.
    animator->setFloat("Speed", 2);
    frames(30);
    EXPECT_NEAR(x(), -1, 1e-3) << "twice as fast: 1 s of the clip in half a second";
}

TEST_F(AnimatorTest, TheSceneSetsTheStartingSpeed) {
    GameObject& other = engine.createObject("Other");
    other.setActive(false);
    add<ClipAnimation>(other, "Animation", {{"clip", "clips/sweep.json"}});
    // The speed parameter's name is a field too: here "Rate" drives the clip instead of "Speed".
    // At speed 1 the 30 frames would have brought x to 0.
    add<Animator>(other, "Animator", {{"parameters", {{"Rate", 0}}}, {"speedParameter", "Rate"}});
    other.setActive(true);
    frames(30);
    EXPECT_NEAR(other.transform().localPosition().x, -2, 1e-3) << "starts frozen";
}

TEST_F(AnimatorTest, AnUndeclaredParameterIsReportedOnceAndChangesNothing) {
    // Names are case-sensitive, so this is not "Speed". Reading an undeclared parameter gives 0,
    // and the three uses together log a single line.
    animator->setFloat("speed", 0);
    animator->setFloat("speed", 0);
    EXPECT_EQ(animator->getFloat("speed"), 0);
    frames(15);
    EXPECT_NEAR(x(), -1, 1e-3) << "still sweeping";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("no parameter 'speed'"));
}
