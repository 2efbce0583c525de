#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"
#include "support/Expect.h"

namespace sawari {
namespace {

void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    test::ExpectVec(a, b, tol);
}
// Same rotation (q and −q alike).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-5f) {
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, tol)
        << a.w << " " << a.x << " " << a.y << " " << a.z << " vs " << b.w << " " << b.x << " "
        << b.y << " " << b.z;
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    const float s = std::sqrt(0.5f);
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vec3::forward, Vec3::right},   // yaw turns +Z into +X
        {{90, 0, 0}, Vec3::forward, Vec3::down},    // positive pitch looks down
        {{0, 0, 90}, Vec3::right, Vec3::up},        // positive roll lifts +X
        {{90, 0, 90}, Vec3::right, Vec3::forward},  // roll first (+X -> +Y), then pitch (+Y -> +Z)
        {{90, 90, 0}, Vec3::forward, Vec3::down},   // pitch first, yaw leaves down alone
        {{0, 45, 0}, Vec3::forward, {s, 0, s}},     // half a right turn
        {{30, 0, 0}, Vec3::forward, {0, -0.5f, std::sqrt(0.75f)}},
    };
    for (const Case& c : cases) ExpectVec(Quat::Euler(c.euler) * c.input, c.expected);
}

TEST(Rotation, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {
        {0, 0, 0},       // identity
        {10, 20, 30},    // all small
        {80, 200, 350},  // steep pitch, angles past 180
        {350, 90, 1},    // negative pitch reads back as 350
        {45, 0, 270},   {0, 359, 0},
    };
    for (const Vector3& e : cases) {
        Vector3 back = Quat::EulerAngles(Quat::Euler(e));
        ExpectVec(back, e, 1e-3f);
        ExpectSameRotation(Quat::Euler(back), Quat::Euler(e));
    }
    // Out-of-range input reads back inside [0, 360).
    ExpectVec(Quat::EulerAngles(Quat::Euler(-10, 370, -90)), {350, 10, 270}, 1e-3f);
    // Gimbal lock: the rotation survives even though the triple changes.
    Quaternion locked = Quat::Euler(90, 30, 20);
    ExpectSameRotation(Quat::Euler(Quat::EulerAngles(locked)), locked, 1e-4f);
}

TEST(Rotation, EulerAnglesJustShortOfGimbalLock) {
    // Steep pitches with yaw and roll that must both survive; the rotated axes are compared
    // because a tenth of a degree barely moves a quaternion's dot product.
    const Vector3 cases[] = {
        {89.5f, 30, 40},    // well inside the general case
        {89.8f, 30, 40},    // close to straight down
        {89.99f, 30, 40},   // a hundredth of a degree from the lock
        {270.2f, 200, 10},  // close to straight up
    };
    for (const Vector3& e : cases) {
        SCOPED_TRACE(e.x);
        Quaternion q = Quat::Euler(e);
        Vector3 back = Quat::EulerAngles(q);
        EXPECT_NEAR(back.x, e.x, 0.01f);
        Quaternion again = Quat::Euler(back);
        for (const Vector3& axis : {Vec3::forward, Vec3::up, Vec3::right}) {
            ExpectVec(again * axis, q * axis, 2e-4f);
        }
    }
}

TEST(Rotation, VectorSlerpKeepsLengthEvenBetweenOppositeVectors) {
    struct Case {
        Vector3 a, b;
        float t;
        float length;    // expected length of the result
        float angleToA;  // degrees between the result and a
    } cases[] = {
        {Vec3::forward, Vec3::right, 0.5f, 1, 45},               // quarter turn, halfway
        {Vec3::forward * 2.0f, Vec3::back * 2.0f, 0.5f, 2, 90},  // opposite: turns, not shrinks
        {Vec3::up, Vec3::down * 3.0f, 0.25f, 1.5f, 45},          // opposite along up, lengths blend
        {Vec3::forward, Vec3::forward * 3.0f, 0.5f, 2, 0},       // same direction: lengths blend
    };
    for (const Case& c : cases) {
        Vector3 r = Vec3::Slerp(c.a, c.b, c.t);
        EXPECT_NEAR(Vec3::Magnitude(r), c.length, 1e-4f);
        EXPECT_NEAR(Vec3::Angle(r, c.a), c.angleToA, 1e-2f);
    }
}

TEST(Rotation, LookRotationAgainstHandComputedValues) {
    const float s = std::sqrt(0.5f);
    const float c225 = std::cos(22.5f * Mathf::Deg2Rad), s225 = std::sin(22.5f * Mathf::Deg2Rad);
    struct Case {
        Vector3 forward, up;
        Quaternion expected;  // glm order w, x, y, z
    } cases[] = {
        {Vec3::forward, Vec3::up, {1, 0, 0, 0}},      // already looking ahead
        {Vec3::right, Vec3::up, {s, 0, s, 0}},        // 90° about +Y
        {Vec3::back, Vec3::up, {0, 0, 1, 0}},         // 180° about +Y
        {{1, 0, 1}, Vec3::up, {c225, 0, s225, 0}},    // 45° about +Y, length ignored
        {Vec3::down, Vec3::forward, {s, s, 0, 0}},    // 90° about +X: looking down
        {Vec3::forward, Vec3::right, {s, 0, 0, -s}},  // −90° about +Z: up leans to +X
        {Vec3::zero, Vec3::up, {1, 0, 0, 0}},         // no direction: identity
    };
    for (const Case& c : cases) ExpectSameRotation(Quat::LookRotation(c.forward, c.up), c.expected);
    // Forward parallel to up still looks along forward.
    ExpectVec(Quat::LookRotation(Vec3::up, Vec3::up) * Vec3::forward, Vec3::up);
}

}  // namespace
}  // namespace sawari
