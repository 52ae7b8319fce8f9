// Tests of the easing curves: end points, known values, range and continuity.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace qb {
namespace {

// Checks `evaluateEase` in three ways: against a table of known points, at and beyond both ends,
// and in a fine sweep from 0 to 1. The last two loop over this list, so a new ease is covered
// there only once it is added here.
constexpr Ease kAllEases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::Flash};

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375. Flash reaches 1 at each quarter and dips
    // less each time between them: to 0.5, 0.75, then 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  // first touch of the ground
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f},  // top of the first bounce
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::Flash, 0.125f, 0.5f},
        {Ease::Flash, 0.25f, 1.0f},
        {Ease::Flash, 0.375f, 0.5f},
        {Ease::Flash, 0.5f, 1.0f},
        {Ease::Flash, 0.625f, 0.75f},
        {Ease::Flash, 0.75f, 1.0f},
        {Ease::Flash, 0.875f, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << int(c.ease) << " t " << c.t);
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, EndPointsAreExactAndProgressIsClamped) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(int(ease));
        EXPECT_EQ(evaluateEase(ease, 0), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1), 1.0f);
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so a clamp must handle it deliberately to give 0.
        EXPECT_EQ(evaluateEase(ease, NAN), 0.0f);
    }
}

// Catches a wrong constant at a segment boundary: every ease stays in [0, 1] without jumps.
TEST(Ease, StaysInRangeWithoutJumps) {
    constexpr int kSteps = 10000;
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(int(ease));
        float previous = evaluateEase(ease, 0);
        for (int i = 1; i <= kSteps; ++i) {
            const float value = evaluateEase(ease, float(i) / kSteps);
            ASSERT_GE(value, 0.0f) << "at step " << i;
            ASSERT_LE(value, 1.0f) << "at step " << i;
            // Steps are 0.0001 apart, so this allows a slope of up to 20. OutBounce, at its
            // steepest about 5.5, moves some 0.00055 per step.
            ASSERT_LT(std::fabs(value - previous), 0.002f) << "at step " << i;
            previous = value;
        }
    }
}

}  // namespace
}  // namespace qb
