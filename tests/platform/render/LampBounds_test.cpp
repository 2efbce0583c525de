// A lamp's pass is bounded to the surfaces and pixels it can light: they must hold every point it
// lights, and leave out what lies behind the eye or outside a spot light's cone.
#include "platform/render/gl/LampBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/WorldPass.h"

namespace sawari {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The cone is kept as the cosine of its half angle, so 30 degrees becomes about 0.866 and a wider
// cone has a smaller number. The direction is normalised because Lit compares its dot product with
// that cosine.
PointLightData Spot(Vector3 at, Vector3 dir, float range, float halfAngleDegrees) {
    return {at, glm::normalize(dir), Vector3(1), range, std::cos(glm::radians(halfAngleDegrees))};
}

// No cosine goes below −1, so −2 marks a light without a cone; Lit then skips the direction, which
// is zero here.
PointLightData Point(Vector3 at, float range) {
    return {at, Vector3(0), Vector3(1), range, -2};
}

// The eye at the origin looking down −z.
Matrix4x4 ViewProj() {
    return glm::perspective(glm::radians(55.0f), float(kWidth) / kHeight, 0.1f, 500.0f) *
           glm::lookAt(Vector3(0), Vector3(0, 0, -1), Vector3(0, 1, 0));
}

// Whether the shader would light p at all.
bool Lit(const PointLightData& l, Vector3 p) {
    // A point exactly at the range is already dark. At a spot's own position d is 0 and to / d is
    // NaN, which compares false, so that point counts as unlit; a point light returns true before
    // the division.
    const Vector3 to = p - l.position;
    const float d = glm::length(to);
    if (d >= l.range) return false;
    return l.cosHalfAngle < -1.5f || glm::dot(to / d, l.direction) > l.cosHalfAngle;
}

TEST(LampBounds, ReachesTheSpheresInsideItsConeOnly) {
    const PointLightData spot = Spot({0, 0, 0}, {0, 0, 1}, 10, 30);
    // The sphere touching the edge sits 5 units out at 35 degrees, 5 degrees past the cone's edge:
    // 5 · sin 5° is about 0.44, less than its radius of 0.6. The one beyond the range comes no
    // nearer than 12 − 1 = 11, past the range of 10.
    struct Case {
        const char* what;
        Vector3 centre;
        float radius;
        bool reached;
    } cases[] = {
        {"ahead on the axis", {0, 0, 5}, 0.5f, true},
        {"behind the lamp", {0, 0, -5}, 0.5f, false},
        {"beside it, well outside the cone", {5, 0, 1}, 0.5f, false},
        {"just outside the edge, touching it",
         {5 * std::sin(glm::radians(35.0f)), 0, 5 * std::cos(glm::radians(35.0f))},
         0.6f,
         true},
        {"behind, but holding the lamp", {0, 0, -1}, 2, true},
        {"beyond the range", {0, 0, 12}, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LampReaches(spot, c.centre, c.radius), c.reached) << c.what;
    }
    EXPECT_TRUE(LampReaches(Point({0, 0, 0}, 10), {0, 0, -5}, 0.5f)) << "a point light all round";
}

TEST(LampBounds, ScreenRectHoldsEveryLitPointAndLeavesOutTheRest) {
    const Matrix4x4 vp = ViewProj();
    struct Case {
        const char* what;
        PointLightData light;
        bool visible;
        bool wholeView;
    } cases[] = {
        {"a spot ahead shining away, the eye inside its range",
         Spot({0, -1, -3}, {0.2f, 0, -1}, 14, 30), true, false},
        {"a spot behind the eye shining away", Spot({0, 0, 3}, {0, 0, 1}, 14, 30), false, false},
        {"a spot ahead to the right shining right", Spot({3, 0, -6}, {1, 0, 0}, 14, 30), true,
         false},
        {"a spot ahead shining at the eye", Spot({0, 0, -3}, {0, 0, 1}, 14, 30), true, true},
        {"a point light behind the eye, out of reach of the view", Point({1, 0, 16}, 14), false,
         false},
        {"a point light overhead, reaching down into the view", Point({0, 16, -4}, 14), true,
         false},
        {"a point light around the eye", Point({0, 0, -3}, 14), true, true},
        {"a wide spot", Spot({0, 0, -3}, {0, 0, -1}, 14, 80), true, true},
    };
    for (const Case& c : cases) {
        int rect[4] = {};
        const bool visible = LampScreenRect(c.light, vp, kWidth, kHeight, rect);
        EXPECT_EQ(visible, c.visible) << c.what;
        if (!visible) continue;
        // rect holds x, y, width and height in pixels, so only 0, 0, 1280, 720 is the whole view.
        const bool whole = rect[0] == 0 && rect[1] == 0 && rect[2] == kWidth && rect[3] == kHeight;
        EXPECT_EQ(whole, c.wholeView) << c.what;
        // Every lit point in view falls inside the rect.
        int lit = 0;
        for (float x = -20; x <= 20; x += 0.5f) {
            for (float y = -12; y <= 12; y += 0.5f) {
                for (float z = -25; z <= 5; z += 0.5f) {
                    const Vector3 p(x, y, z);
                    if (!Lit(c.light, p)) continue;
                    const Vector4 clip = vp * Vector4(p, 1);
                    // w is the distance ahead of the eye. Points behind it have a negative w, and
                    // dividing by that would mirror them into the picture, so everything up to the
                    // near plane at 0.1 is left out.
                    if (clip.w <= 0.1f) continue;
                    // x / w runs from −1 to 1 across the view, so 0 lands on pixel 640. py grows
                    // upward from the bottom edge, and the rect is held to the same direction.
                    const float px = (clip.x / clip.w * 0.5f + 0.5f) * kWidth;
                    const float py = (clip.y / clip.w * 0.5f + 0.5f) * kHeight;
                    if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
                    ++lit;
                    ASSERT_TRUE(px >= rect[0] && px < rect[0] + rect[2] && py >= rect[1] &&
                                py < rect[1] + rect[3])
                        << c.what << ": lit point " << x << ", " << y << ", " << z;
                }
            }
        }
        // Without a lit point in view the check inside the loops would never have run.
        EXPECT_GT(lit, 0) << c.what;
    }
}

}  // namespace
}  // namespace sawari
