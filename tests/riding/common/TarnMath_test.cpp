#include "riding/common/TarnMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sawari {
namespace {

TEST(TarnMath, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        float expected;
    } cases[] = {
        {2.5f, 0, 2.0f},     // half: down to even
        {3.5f, 0, 4.0f},     // half: up to even
        {-2.5f, 0, -2.0f},   // negative half toward even
        {0.125f, 2, 0.12f},  // 12.5 exactly in binary: to even
        {0.375f, 2, 0.38f},  // 37.5 exactly: up to even
        {0.135f, 2, 0.14f},  // the float is 0.13500000536…: above the half
        {1.005f, 2, 1.0f},   // the float is 1.00499999…: below the half
        {1.23456f, 3, 1.235f},    {-7.777f, 1, -7.8f}, {42.0f, 0, 42.0f},
        {0.12345f, 40, 0.12345f},  // more digits than a double holds: unchanged
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TarnMath::Round(c.value, c.digits), c.expected)
            << c.value << " to " << c.digits;
    }
}

TEST(TarnMath, RemapExtrapolatesWithoutClamp) {
    // Speedometer needle: 0..7000 RPM onto 180..-90 degrees.
    EXPECT_FLOAT_EQ(TarnMath::Remap(0, 0, 7000, 180, -90), 180);
    EXPECT_FLOAT_EQ(TarnMath::Remap(3500, 0, 7000, 180, -90), 45);
    EXPECT_FLOAT_EQ(TarnMath::Remap(8400, 0, 7000, 180, -90), -144);  // past the top
    EXPECT_FLOAT_EQ(TarnMath::Remap(-10, 0, 10, 0, 1), -1);           // below the bottom
    EXPECT_FALSE(std::isfinite(TarnMath::Remap(1, 2, 2, 0, 1)));      // empty input range
}

TEST(TarnMath, IsCircaZeroIsOpenAtTheBounds) {
    EXPECT_TRUE(TarnMath::IsCircaZero(0));
    EXPECT_TRUE(TarnMath::IsCircaZero(-0.00009f));
    EXPECT_FALSE(TarnMath::IsCircaZero(0.0001f));
    EXPECT_FALSE(TarnMath::IsCircaZero(-0.0001f));
}

TEST(TarnMath, LerpAngleGoesTheShortWay) {
    struct Case {
        float a, b, f, expected;
    } cases[] = {
        {350, 10, 0.5f, 360},                        // across 0 forward, result not wrapped
        {350, 10, 1, 370},      {10, 350, 0.5f, 0},  // across 0 backward
        {10, 350, 1, -10},      {0, 180, 0.5f, 90},  // exactly half a turn goes forward
        {0, 181, 1, -179},                           // just past half a turn goes back
        {0, -180, 1, 180},                           // -180 wraps to +180
        {720, 0, 0.5f, 720},                         // whole turns apart: already there
        {30, 60, 0, 30},                             // factor 0 stays
        {30, 60, 0.25f, 37.5f}, {30, 60, 3, 60},     // factor clamped to 1
        {-30, 30, 0.5f, 0},                          // negative start
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TarnMath::LerpAngle(c.a, c.b, c.f), c.expected, 1e-4f)
            << c.a << " -> " << c.b << " by " << c.f;
    }
}

}  // namespace
}  // namespace sawari
