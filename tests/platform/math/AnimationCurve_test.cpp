#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sawari {
namespace {

// Smooth step between two flat keys at fraction s of the segment: 3s² − 2s³.
float Smooth(float s) {
    return 3 * s * s - 2 * s * s * s;
}

// The rider's mounting curves, as the motorcycle scene ships them.
const AnimationCurve kGetInXZ{{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}};
const AnimationCurve kGetInY{{0, 0}, {0.3f, 0}, {0.8f, 1}, {1, 1}};
const AnimationCurve kGetOutXZ{{0, 0}, {0.5f, 0}, {0.85f, 1}, {1, 1}};
const AnimationCurve kGetOutY{{0, 0}, {0.85f, 1}, {1, 1}};
const AnimationCurve kFarGetInY{
    {0, 0}, {0.1f, 0.01f, 0.25f, 0.25f}, {0.4f, 0.2f}, {0.8f, 0}, {1, 0}};

TEST(AnimationCurve, MatchCurvesAtAndBetweenTheirKeys) {
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    } cases[] = {
        {&kGetInXZ, 0.0f, 0},                      // first key
        {&kGetInXZ, 0.2f, 0},                      // flat start: the animation's own motion
        {&kGetInXZ, 0.4f, Smooth(0.25f)},          // a quarter into the rise
        {&kGetInXZ, 0.5f, 0.5f},                   // half way up
        {&kGetInXZ, 0.7f, 1},                      // on target
        {&kGetInY, 0.55f, 0.5f},                   // middle of 0.3..0.8
        {&kGetInY, 0.425f, Smooth(0.25f)},         // a quarter into 0.3..0.8
        {&kGetOutXZ, 0.675f, 0.5f},                // middle of 0.5..0.85
        {&kGetOutY, 0.425f, 0.5f},                 // middle of the single rise
        {&kGetOutY, 0.2125f, Smooth(0.25f)},       // a quarter into it
        {&kFarGetInY, 0.05f, 0.005f - 0.003125f},  // 0.5·0.01 + h11·0.1·0.25
        {&kFarGetInY, 0.25f, 0.105f + 0.009375f},  // 0.5·(0.01+0.2) + h10·0.3·0.25
        {&kFarGetInY, 0.4f, 0.2f},                 // the top of the hop
        {&kFarGetInY, 0.6f, 0.1f},                 // half way down
        {&kFarGetInY, 0.9f, 0},                    // flat at the end
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-6f) << "t = " << c.t;
    }
}

TEST(AnimationCurve, PlateauAtOneIsExactlyOne) {
    // Root matching snaps to the seat on the first frame the curve reads >= 1.
    for (int i = 0; i <= 30; ++i) {
        float t = 0.7f + 0.01f * i;
        EXPECT_EQ(kGetInXZ.Evaluate(t), 1.0f) << t;
        EXPECT_EQ(kGetInXZ.Evaluate(t + 1), 1.0f) << t + 1;  // past the end
    }
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(kGetOutY.Evaluate(0.85f + 0.01f * i), 1.0f);
    for (int i = 0; i < 69; ++i) EXPECT_LT(kGetInXZ.Evaluate(0.01f * i), 1.0f) << 0.01f * i;
}

TEST(AnimationCurve, FarMountHopPeaksAtPointFour) {
    float best = -1, bestT = -1;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        float v = kFarGetInY.Evaluate(t);
        if (v > best) best = v, bestT = t;
    }
    EXPECT_NEAR(bestT, 0.4f, 1e-3f);
    EXPECT_NEAR(best, 0.2f, 1e-6f);
}

TEST(AnimationCurve, EndValuesHoldOutsideTheKeys) {
    EXPECT_EQ(kGetInXZ.Evaluate(-5), 0);
    EXPECT_EQ(kGetInXZ.Evaluate(5), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 2, 5).Evaluate(0), 3);
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 2, 5).Evaluate(9), 5);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);        // no keys
    EXPECT_EQ((AnimationCurve{{2, 7}}.Evaluate(-1)), 7);  // one key
    EXPECT_EQ((AnimationCurve{{2, 7}}.Evaluate(4)), 7);
    // A NaN time (say, a slip from a zero speed) must not read past the keys.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 2, 5).Evaluate(std::nanf("")), 3);
}

TEST(AnimationCurve, HelpersGiveTheirShapes) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 2.5f).Evaluate(0.3f), 2.5f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 10, 1, 20);
    EXPECT_NEAR(ease.Evaluate(0.25f), 10 + 10 * Smooth(0.25f), 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 15.0f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedAndTimesUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    EXPECT_EQ(c.AddKey(0.5f, 99), -1);  // a key already sits there
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 5);
    EXPECT_EQ(c.endTime(), 1);  // a door phase lasts until the last key
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 20)), 2);
    EXPECT_EQ(c.MoveKey(0, Keyframe(1, 0)), -1);  // would collide: left unchanged
    EXPECT_EQ(c[0].time, 0.5f);
    EXPECT_EQ(c.length(), 3);
    c.RemoveKey(7);  // out of range: nothing
    EXPECT_EQ(c.length(), 3);
    AnimationCurve unsorted{{1, 1}, {0, 0}};
    EXPECT_EQ(unsorted[0].time, 0);
}

TEST(AnimationCurve, InfiniteTangentIsAStep) {
    AnimationCurve step{{0, 1, 0, INFINITY}, {1, 2}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 2);
}

}  // namespace
}  // namespace sawari
