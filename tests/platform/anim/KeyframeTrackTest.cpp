// Keyframe tracks and clips: blending between keys, before the first and after the last key,
// sprite switches, repeated times, parse errors with their JSON paths, clip durations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"

using namespace qb;

namespace {

// Checks how JSON key lists become values at a given time, and how a clip gathers such tracks by
// target. track() parses a list under the made-up path "/t", which is why the expected error texts
// start with it. Sampling either writes a value and returns true or, before the first key, returns
// false and leaves the caller's variable alone. Numbers and vectors blend between keys while
// sprite names switch, and malformed input throws an AnimationJson::Error that names its place.
template <class T>
KeyframeTrack<T> track(const char* text) {
    return KeyframeTrack<T>::parse(json::parse(text), "/t");
}

}  // namespace

TEST(KeyframeTrackTest, FloatsBlendLinearlyAndHoldTheLastKey) {
    const auto t = track<float>("[[1, 4], [2, 8], [4, 0]]");
    struct Case {
        double time;
        float expected;
    };
    // At 1.25 a quarter of the way from 4 to 8 gives 5; at 3 half of the way from 8 down to 0
    // gives 4. At 10 the last key's 0 still holds.
    for (const Case c : {Case{1, 4}, {1.25, 5}, {2, 8}, {3, 4}, {4, 0}, {10, 0}}) {
        float v = -1;
        EXPECT_TRUE(t.sample(c.time, v)) << c.time;
        EXPECT_FLOAT_EQ(v, c.expected) << c.time;
    }
    float untouched = -1;
    EXPECT_FALSE(t.sample(0.5, untouched)) << "before the first key the track says nothing";
    EXPECT_EQ(untouched, -1);
    // Frame times are summed, so a clock can stop a hair short of a key. Without this tolerance
    // the key would take effect one frame late.
    EXPECT_TRUE(t.sample(1 - 1e-9, untouched)) << "a key is reached despite summed rounding";
    EXPECT_FLOAT_EQ(untouched, 4);
}

TEST(KeyframeTrackTest, VectorsBlendPerComponentAndKeysAreSortedByTime) {
    // The later key is listed first. Sorted, the middle is x = 1 between 0 and 2 and y = 0.5
    // between 1 and 0, and the end time is that of the key at 1.
    const auto t = track<Vec2>("[[1, [2, 0]], [0, [0, 1]]]");
    Vec2 v;
    ASSERT_TRUE(t.sample(0.5, v));
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_FLOAT_EQ(v.y, 0.5f);
    EXPECT_DOUBLE_EQ(t.endTime(), 1);
}

TEST(KeyframeTrackTest, SpritesSwitchAtTheirKeysAndRepeatedTimesJump) {
    const auto sprites = track<std::string>(R"([[0, "open"], [1.8, "closed"], [1.9, "open"]])");
    struct Case {
        double time;
        const char* expected;
    };
    // A name holds right up to the next key's time and changes exactly on it: 1.79 is still
    // "open", 1.8 is "closed".
    for (const Case c : {Case{0, "open"},
                         {1.79, "open"},
                         {1.8, "closed"},
                         {1.899, "closed"},
                         {1.9, "open"},
                         {5, "open"}}) {
        std::string s;
        ASSERT_TRUE(sprites.sample(c.time, s));
        EXPECT_EQ(s, c.expected) << c.time;
    }
    // Two keys at time 1 make a jump. Just before it the blend runs between the two zeros, so
    // nothing of the 10 leaks in early.
    const auto jump = track<float>("[[0, 0], [1, 0], [1, 10], [2, 10]]");
    float v = 0;
    jump.sample(0.99, v);
    EXPECT_FLOAT_EQ(v, 0);
    jump.sample(1, v);
    EXPECT_FLOAT_EQ(v, 10) << "the later of two keys at one time wins from that time";
}

TEST(KeyframeTrackTest, MalformedKeysNameTheirPlace) {
    // The expected text is a JSON path followed by the start of the message; "/t/0/1" is the value
    // of the first key.
    struct Case {
        const char* text;
        const char* where;
    };
    for (const Case c : {Case{R"({"0": 1})", "/t: expected a list"},
                         {"[[0, 1], [2]]", "/t/1: expected [time, value]"},
                         {"[[-1, 1]]", "/t/0/0: a key time cannot be negative"},
                         {R"([[0, "x"]])", "/t/0/1: expected a number"},
                         {R"([["0", 1]])", "/t/0/0: expected a number"}}) {
        try {
            track<float>(c.text);
            // Reached only when parsing did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const AnimationJson::Error& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith(c.where)) << c.text;
        }
    }
    EXPECT_THROW(track<Vec2>("[[0, [1]]]"), AnimationJson::Error);
    EXPECT_THROW(track<std::string>("[[0, 3]]"), AnimationJson::Error);
}

TEST(KeyframeTrackTest, ClipDurationDefaultsToTheLastKeyAndChannelsAreChecked) {
    // The text gives neither a duration nor a loop setting. The duration becomes the latest key
    // over all targets, 1.25 from "Child" and not 0.5, and looping defaults to on.
    const auto clip = AnimationClip::parse(json::parse(R"({"tracks": {
        "": {"position": [[0, [0, 0]], [0.5, [1, 1]]]},
        "Child": {"alpha": [[0, 1], [1.25, 0]]}}})"),
                                           "");
    EXPECT_DOUBLE_EQ(clip.duration, 1.25);
    EXPECT_TRUE(clip.loop);
    ASSERT_NE(clip.tracksFor(""), nullptr);
    EXPECT_EQ(clip.tracksFor("Other"), nullptr);

    Pose pose;
    clip.tracksFor("")->sample(0.25, pose);
    // The pose records which channels were sampled, so channels without keys can be told from ones
    // that hold a value.
    EXPECT_EQ(pose.channels, Pose::Position) << "only channels with keys are set";
    EXPECT_FLOAT_EQ(pose.position.x, 0.5f);

    try {
        AnimationClip::parse(json::parse(R"({"tracks": {"Hand": {"rotate": [[0, 1]]}}})"), "");
        ADD_FAILURE() << "a misspelt channel was accepted";
    } catch (const AnimationJson::Error& e) {
        // An unknown channel is an error and not skipped, so a typing slip cannot silently leave a
        // part unanimated.
        EXPECT_STREQ(e.what(), "/tracks/Hand: unknown key 'rotate'");
    }
}
