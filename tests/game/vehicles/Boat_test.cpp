#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/content/Sandboxes.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/BoatTemplate.h"
#include "platform/core/Transform.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"
#include "watercraft/BoatController.h"

namespace sawari {
namespace {

constexpr float kGravity = 9.81f;

Ocean& StillOcean(test::TestWorld& world) {
    auto& ocean = world.Spawn<Ocean>("Ocean");
    ocean.surface().SetWaves({});
    return ocean;
}

// The boat as built floats at the draft its data give, level, and full forward tilt drives it
// straight ahead at the top speed thrust and drag allow.
TEST(BoatTemplate, FloatsAtItsDraftAndDrivesStraight) {
    test::TestWorld world;
    StillOcean(world);
    GameObject& root = world.scene().Instantiate(BoatTemplate(), {0, 0, 0}, Quat::identity);
    auto* vc = root.GetComponent<BoatController>();
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(vc->m_motors.size(), 2u);
    ASSERT_TRUE(vc->m_boatAudioSource);
    EXPECT_TRUE(vc->m_boatAudioSource->clip);
    EXPECT_NE(root.transform().Find("Seat"), nullptr);
    world.Simulate(6);
    auto* rb = root.GetComponent<Rigidbody>();
    const float expectedDraft = rb->mass * kGravity / (6 * vc->mag);
    // The buoyancy samples lie on the hull's bottom: half the hull's height below its middle.
    EXPECT_FLOAT_EQ(vc->ypos, -root.GetComponent<BoxCollider>()->size().y / 2);
    float bottom = root.transform().TransformPoint({0, vc->ypos, 0}).y;
    EXPECT_NEAR(-bottom, expectedDraft, 5e-3f);
    EXPECT_NEAR(expectedDraft, 0.25f, 1e-3f);
    EXPECT_FALSE(vc->m_boatAudioSource->enabled());  // engine quiet at rest

    world.input().SetAcceleration({0, -1.6f, 0});  // the keyboard's full forward tilt
    world.Simulate(10);
    Vector3 p = root.transform().position();
    Vector3 v = rb->velocity();
    // Thrust 0.6 × 1700 N against drag 1/s on 100 kg: 10.2 m/s.
    EXPECT_NEAR(Vec3::Dot(v, root.transform().forward()), 0.6f * 1700 / 100, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, root.transform().eulerAngles().y), 0, 1);
    EXPECT_NEAR(p.x, 0, 0.5f);
    EXPECT_GT(p.z, 70);
    EXPECT_TRUE(vc->m_boatAudioSource->enabled());
}

// The boat sandbox: the scripted tilt drives a figure of eight (a full turn each way) on the
// waves, the boat stays afloat, and after the eight one crate sinks while the rest float.
TEST(BoatSandbox, FigureOfEightThenACrateSinks) {
    Random::InitState(3);
    test::TestWorld world;
    const Sandbox* sandbox = FindSandbox("boat");
    ASSERT_NE(sandbox, nullptr);
    sandbox->build(world.scene());
    auto* vc = world.scene().FindObjectOfType<BoatController>();
    ASSERT_NE(vc, nullptr);
    Ocean* ocean = Ocean::Instance(world.scene());
    ASSERT_NE(ocean, nullptr);
    float turned = 0, mostRight = 0, lastYaw = 0;
    float deepest = -1e9f, shallowest = 1e9f;  // m of the hull's middle under the water
    bool sankAfterEight = false;
    world.Simulate(40, [&] {
        const Transform& t = vc->transform();
        float yaw = t.eulerAngles().y;
        // From the first turn on, 3 s after the start.
        if (world.scene().clock().time >= 3) turned += Mathf::DeltaAngle(lastYaw, yaw);
        lastYaw = yaw;
        mostRight = std::max(mostRight, turned);
        Vector3 p = t.position();
        float depth = ocean->GetWaterHeight(p.x, p.z) - p.y;
        deepest = std::max(deepest, depth);
        shallowest = std::min(shallowest, depth);
        int sinking = 0;
        for (Boyancy* b : world.scene().FindObjectsOfType<Boyancy>()) sinking += b->sink;
        if (sinking == 1 && mostRight >= 360 && turned <= 20) sankAfterEight = true;
    });
    EXPECT_GE(mostRight, 360);     // a full turn right
    EXPECT_TRUE(sankAfterEight);   // then a full turn left, back to where it began
    EXPECT_LT(deepest, 0.6f);      // the hull's middle never went deep under
    EXPECT_GT(shallowest, -0.8f);  // nor flew off the water
    int under = 0, afloat = 0;
    for (Boyancy* b : world.scene().FindObjectsOfType<Boyancy>()) {
        if (b == vc) continue;
        Vector3 p = b->transform().position();
        float depth = ocean->GetWaterHeight(p.x, p.z) - p.y;
        if (b->sink) {
            EXPECT_GT(depth, 8);  // on its way to the floor, 12 m down
            ++under;
        } else {
            EXPECT_LT(std::fabs(depth), 1);
            ++afloat;
        }
    }
    EXPECT_EQ(under, 1);
    EXPECT_EQ(afloat, 4);

    // The menu: "Level" takes the present tilt as level, "Quit" leaves.
    GameObject* helm = world.scene().Find("Helm");
    ASSERT_NE(helm, nullptr);
    helm->SetActive(false);  // the player's own tilt from here on
    world.input().SetAcceleration({0.2f, -1.3f, 0.1f});
    world.Step();
    EXPECT_GT(vc->m_verticalInput, 0.2f);
    GameObject* level = world.scene().Find("Level");
    GameObject* quit = world.scene().Find("Quit");
    ASSERT_TRUE(level && quit);
    EXPECT_TRUE(level->GetComponent<Button>()->Click());
    world.Step();
    EXPECT_FLOAT_EQ(vc->m_verticalInput, 0);
    EXPECT_FLOAT_EQ(vc->m_horizontalInput, 0);
    Application::ClearQuit();
    EXPECT_TRUE(quit->GetComponent<Button>()->Click());
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

}  // namespace
}  // namespace sawari
