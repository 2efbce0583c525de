#include "riding/effects/qvCatmullRom.h"

#include <gtest/gtest.h>

#include "support/Expect.h"

namespace sawari {
namespace {

TEST(qvCatmullRom, DefaultSplineIsEightyFlatSamplesWithoutDirection) {
    qvCatmullRom spline;
    ASSERT_EQ(spline.splinePoints.size(), 80u);
    for (const auto& p : spline.splinePoints) {
        EXPECT_EQ(p.position, Vector3(0, 1, 0));
        EXPECT_EQ(p.tangent, Vector3(0, 0, 0));
        EXPECT_EQ(p.normal, Vector3(0, 0, 0));
    }
}

TEST(qvCatmullRom, OpenSplineOfTwoPointsRunsFromFirstToLastInclusive) {
    qvCatmullRom spline;
    spline.controlPoints = {{0, 0, 0}, {0, 0, 19}};
    spline.GenerateSplinePoints();
    ASSERT_EQ(spline.splinePoints.size(), 20u);
    // The ends repeat themselves as neighbours: both tangents are half the segment.
    const Vector3 m{0, 0, 9.5f};
    for (int k = 0; k < 20; ++k) {
        float t = static_cast<float>(k) / 19;
        test::ExpectVec(spline.splinePoints[k].position,
                        qvCatmullRom::CalculatePosition({0, 0, 0}, {0, 0, 19}, m, m, t), 1e-4f);
    }
    test::ExpectVec(spline.splinePoints[0].position, {0, 0, 0}, 1e-6f);
    test::ExpectVec(spline.splinePoints[19].position, {0, 0, 19}, 1e-4f);
    // Along +Z the tangent is +Z and the half-length normal is forward x up = -X.
    test::ExpectVec(spline.splinePoints[5].tangent, {0, 0, 1}, 1e-5f);
    test::ExpectVec(spline.splinePoints[5].normal, {-0.5f, 0, 0}, 1e-5f);
}

TEST(qvCatmullRom, ClosedSplineSamplesEachSegmentAndOnlyTheClosingOneReachesItsEnd) {
    qvCatmullRom spline;
    spline.closedLoop = true;
    spline.resolution = 4;
    const Vector3 a{0, 0, 0}, b{4, 0, 0}, c{0, 0, 4};
    spline.controlPoints = {a, b, c};
    spline.GenerateSplinePoints();
    ASSERT_EQ(spline.splinePoints.size(), 12u);
    // Segment a->b with tangents (b - c)/2 and (c - a)/2, at t = 0.25 and 0.75.
    const Vector3 m1 = (b - c) * 0.5f, m2 = (c - a) * 0.5f;
    test::ExpectVec(spline.splinePoints[1].position,
                    qvCatmullRom::CalculatePosition(a, b, m1, m2, 0.25f), 1e-5f);
    test::ExpectVec(spline.splinePoints[3].position,
                    qvCatmullRom::CalculatePosition(a, b, m1, m2, 0.75f), 1e-5f);
    test::ExpectVec(spline.splinePoints[4].position, b, 1e-5f);
    // The closing segment c->a is sampled at 0, 1/3, 2/3, 1: its last sample is a again.
    test::ExpectVec(spline.splinePoints[8].position, c, 1e-5f);
    const Vector3 m1c = (a - b) * 0.5f, m2c = (b - c) * 0.5f;
    test::ExpectVec(spline.splinePoints[9].position,
                    qvCatmullRom::CalculatePosition(c, a, m1c, m2c, 1.0f / 3), 1e-5f);
    test::ExpectVec(spline.splinePoints[11].position, a, 1e-5f);
}

TEST(qvCatmullRom, GetPointPicksTheSampleByParameter) {
    qvCatmullRom spline;
    spline.controlPoints = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    spline.GenerateSplinePoints();
    ASSERT_EQ(spline.splinePoints.size(), 40u);
    EXPECT_EQ(spline.GetPoint(1), spline.splinePoints[39].position);
    EXPECT_EQ(spline.GetPoint(0.5f), spline.splinePoints[20].position);
    EXPECT_EQ(spline.GetPoint(0), spline.splinePoints[0].position);
    // Out of range and empty splines read safely instead of past the array.
    EXPECT_EQ(spline.GetPoint(-0.5f), spline.splinePoints[0].position);
    spline.resolution = 0;
    spline.GenerateSplinePoints();
    EXPECT_TRUE(spline.splinePoints.empty());
    EXPECT_EQ(spline.GetPoint(0.5f), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace sawari
