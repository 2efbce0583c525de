// The sun's shadow box follows the camera in whole texels of its map, so the texels under a
// still shadow edge stay the same ones and the edge neither crawls nor flickers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/WorldPass.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Where a world point falls on the map, in texels.
Vector2 Texel(const Matrix4x4& sun, const Vector3& world, int size) {
    const Vector4 clip = sun * Vector4(world, 1);
    return {(clip.x * 0.5f + 0.5f) * static_cast<float>(size),
            (clip.y * 0.5f + 0.5f) * static_cast<float>(size)};
}

float Fraction(float v) {
    return v - std::round(v);
}

TEST(ShadowSnap, TheMapMovesInWholeTexelsAsTheCameraMoves) {
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("Eye");
    const struct {
        const char* what;
        Vector3 toSun;
        int size;
        Vector3 eye;
        Vector3 step;  // camera travel per frame
    } cases[] = {
        {"a high sun, driving along x",
         glm::normalize(Vector3(0.3f, 0.9f, 0.2f)),
         1024,
         {0, 0, 0},
         {0.37f, 0, 0.05f}},
        {"a low sun, walking diagonally",
         glm::normalize(Vector3(-0.6f, 0.35f, 0.7f)),
         2048,
         {0, 0, 0},
         {0.031f, 0.002f, 0.029f}},
        {"far from the origin",
         glm::normalize(Vector3(0.5f, 0.7f, -0.3f)),
         1024,
         {240, 3, -180},
         {1.3f, 0, -0.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldFrame f;
        f.camera = &camera;
        f.toSun = c.toSun;
        f.shadowDistance = 60;
        f.shadowMapSize = c.size;
        Vector3 eye =
            std::string(c.what) == "far from the origin" ? Vector3(240, 3, -180) : Vector3(0, 3, 0);
        camera.transform().SetPosition(eye);
        camera.transform().SetEulerAngles({10, 35, 0});
        // A fixed point on the ground near the camera, as a shadow's edge would be.
        const Vector3 mark = eye + Vector3(4, -3, 9);
        const Vector2 first = Texel(WorldPass::SunViewProj(f), mark, c.size);
        for (int frame = 1; frame <= 40; ++frame) {
            camera.transform().SetPosition(eye + c.step * static_cast<float>(frame));
            const Vector2 now = Texel(WorldPass::SunViewProj(f), mark, c.size);
            EXPECT_NEAR(Fraction(now.x - first.x), 0, 0.02f) << "frame " << frame;
            EXPECT_NEAR(Fraction(now.y - first.y), 0, 0.02f) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace sawari::test
