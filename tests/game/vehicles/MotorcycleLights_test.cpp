// The motorcycle's head light as a person sees it: at dusk, the road ahead is brighter inside
// the light's cone once a rider takes the machine.
#include <gtest/gtest.h>

#include <memory>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "riding/motorcycle/qvVehicleLight.h"

namespace sawari {
namespace {

constexpr int kWidth = 160, kHeight = 120;

TEST(MotorcycleLights, TheHeadLightBrightensTheRoadInItsCone) {
    auto surface = OffscreenSurface::Create(kWidth, kHeight);
    // Without an offscreen surface there is nothing to read pixels from, so the test is skipped
    // rather than failed.
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    auto scene = std::make_unique<Scene>();
    scene->rendering = true;
    RenderSystem& render = scene->System<RenderSystem>();
    render.SetSurface(surface.get());
    // A faint ambient light and no fog leave the head light as the main thing that can change the
    // road's brightness.
    render.ambientColor = {0.05f, 0.05f, 0.08f, 1};
    render.fog = false;
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    CreateGroundPatch(*scene, "Road", grounds.asphalt, {0, -0.5f, 0}, {100, 1, 100});
    GameObject& bike =
        scene->Instantiate(MotorcycleTemplate(grounds.data), {0, 0.02f, 0}, Quat::identity);
    GameObject& eye = scene->CreateObject("Eye");
    eye.transform().SetPosition({0, 3, -4});
    eye.transform().LookAt({0, 0, 8});
    Camera& camera = eye.AddComponent<Camera>();
    scene->Step(3);

    // The mean brightness of the road 5 to 10 m ahead of the machine.
    auto ahead = [&] {
        // A fresh frame is drawn before each reading, so a light switched just before the call
        // shows in the pixels.
        scene->Step(1);
        std::vector<uint8_t> px = ReadPixels(*surface);
        long sum = 0, n = 0;
        // Half-metre steps are exact in binary, so both ends are included: 11 rows of 5 points, 55
        // samples at most.
        for (float z = 5; z <= 10; z += 0.5f) {
            for (float x = -1; x <= 1; x += 0.5f) {
                Vector3 s = camera.WorldToScreenPoint({x, 0, z}, kWidth, kHeight);
                // Screen y counts up from the bottom while pixel rows count down from the top, so
                // y = 0.4 lands in row 119. Points outside the picture are skipped below, which
                // keeps the index inside the buffer.
                int row = kHeight - 1 - static_cast<int>(s.y), col = static_cast<int>(s.x);
                if (row < 0 || row >= kHeight || col < 0 || col >= kWidth) continue;
                const uint8_t* p = &px[(static_cast<size_t>(row) * kWidth + col) * 4];
                // Red, green and blue are added, so a sample runs from 0 to 765 and the margin of
                // 30 asked for below is 10 levels per channel on average.
                sum += p[0] + p[1] + p[2];
                ++n;
            }
        }
        return n ? static_cast<double>(sum) / static_cast<double>(n) : 0.0;
    };
    double dark = ahead();
    qvHeadLight* head = bike.GetComponentInChildren<qvHeadLight>();
    ASSERT_NE(head, nullptr);
    head->SetLight(true);
    double lit = ahead();
    EXPECT_GT(lit, dark + 30) << "dark " << dark << ", lit " << lit;
    // The render system was given a bare pointer to the surface, so the scene has to go first.
    scene.reset();
}

}  // namespace
}  // namespace sawari
