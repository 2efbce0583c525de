#include "watercraft/BoatController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"
#include "platform/audio/AudioClips.h"
#include "platform/services/Application.h"
#include "support/Expect.h"
#include "watercraft/ExampleScene.h"

namespace sawari {
namespace {

using test::BoxSetup;
using test::FloatingBox;
using test::MakeFloatingBox;
using test::MakeOcean;
using test::TestWorld;

constexpr float kStep = 0.02f;  // s

// A 100 kg hull on still water with two motors and an engine sound, one physics step a frame.
struct Boat {
    FloatingBox box;
    BoatController* vc = nullptr;
    GameObject* motors[2] = {nullptr, nullptr};
    AudioSource* sound = nullptr;
};

Boat MakeBoat(TestWorld& world, const Vector3& tiltAtStart = {0, -1, 0}) {
    world.scene().frameLength = kStep;
    MakeOcean(world);
    world.input().SetAcceleration(tiltAtStart);
    Boat b;
    const float mass = 100, mag = 654;
    b.box = MakeFloatingBox<BoatController>(
        world, {.size = {1.6f, 0.6f, 4},
                .mass = mass,
                .mag = mag,
                .damp = 120,
                .ypos = -0.3f,
                .at = {0, 0.3f - mass * test::kGravity / (4 * mag), 0}});
    b.vc = static_cast<BoatController*>(b.box.buoyancy);
    b.vc->m_accelerationFactor = 1700;
    b.vc->m_turningFactor = 180;
    b.vc->m_accelerationTorqueFactor = 1300;
    b.vc->m_turningTorqueFactor = 580;
    Scene::BuildScope build(world.scene());
    for (int i = 0; i < 2; ++i) {
        b.motors[i] = &world.Create("Motor", &b.box.object->transform());
        b.vc->m_motors.push_back(b.motors[i]);
    }
    GameObject& sound = world.Create("Sound", &b.box.object->transform());
    b.sound = &sound.AddComponent<AudioSource>();
    b.sound->clip = AudioClips::Shared().boatMotor;
    b.sound->loop = true;
    b.sound->pitch = b.vc->m_boatAudioMinPitch;
    b.vc->m_boatAudioSource = b.sound;
    return b;
}

float Yaw(const GameObject& motor) {
    return motor.transform().localEulerAngles().y;
}

// A device held tilted at start reads as level; all tilt is measured from there, and a
// difference longer than 1 g is cut to length 1.
TEST(BoatController, TiltIsMeasuredFromTheCalibration) {
    TestWorld world;
    const Vector3 held{0.3f, -0.8f, 0.52f};
    Boat b = MakeBoat(world, held);
    world.Step();
    EXPECT_FLOAT_EQ(b.vc->m_verticalInput, 0);
    EXPECT_FLOAT_EQ(b.vc->m_horizontalInput, 0);
    struct Case {
        Vector3 tilt;  // g, added to the held reading
        float vertical, horizontal;
    } cases[] = {
        {{0, -0.4f, 0}, 0.4f, 0},             // tipped forward: throttle
        {{0, 0.3f, 0}, -0.3f, 0},             // tipped back: reverse
        {{0.5f, 0, 0}, 0, 0.5f},              // rolled right: steer right
        {{-0.6f, -0.6f, 0.2f}, 0.6f, -0.6f},  // length 0.87: used as it is
        {{0, -2, 0}, 1, 0},                   // cut to length 1
        {{1.5f, 2, 0}, -0.8f, 0.6f},          // length 2.5: (0.6, 0.8) after the cut
    };
    for (const Case& c : cases) {
        world.input().SetAcceleration(held + c.tilt);
        world.Step();
        EXPECT_NEAR(b.vc->m_verticalInput, c.vertical, 1e-5f) << c.tilt.x << " " << c.tilt.y;
        EXPECT_NEAR(b.vc->m_horizontalInput, c.horizontal, 1e-5f) << c.tilt.x << " " << c.tilt.y;
    }
    // Recalibrating takes the present tilt as level.
    b.vc->initPosition();
    world.Step();
    EXPECT_FLOAT_EQ(b.vc->m_verticalInput, 0);
    EXPECT_FLOAT_EQ(b.vc->m_horizontalInput, 0);
    EXPECT_FLOAT_EQ(b.box.rb->drag, 1);
    EXPECT_FLOAT_EQ(b.box.rb->angularDrag, 1);
}

// The tilt replaces whatever setInputs gave on the next frame.
TEST(BoatController, TiltReplacesSetInputsOnTheNextFrame) {
    TestWorld world;
    Boat b = MakeBoat(world);
    world.Step();
    b.vc->setInputs(0.7f, -0.4f);
    EXPECT_FLOAT_EQ(b.vc->m_verticalInput, 0.7f);
    EXPECT_FLOAT_EQ(b.vc->m_horizontalInput, -0.4f);
    world.Step();
    EXPECT_FLOAT_EQ(b.vc->m_verticalInput, 0);
    EXPECT_FLOAT_EQ(b.vc->m_horizontalInput, 0);
}

// Forward tilt drives ahead with the bow lifted; back tilt reverses; right roll turns right
// and leans into the turn; held level it stays put.
TEST(BoatController, ThrottleAndSteeringSigns) {
    struct Case {
        const char* what;
        Vector3 tilt;  // g, from level
        int ahead;     // sign of the speed along the boat
        int bowUp;     // sign of the bow's rise
        int turn;      // sign of the heading change
        int lean;      // sign of the right side's rise
    } cases[] = {
        {"level", {0, 0, 0}, 0, 0, 0, 0},     {"forward", {0, -0.6f, 0}, 1, 1, 0, 0},
        {"back", {0, 0.6f, 0}, -1, -1, 0, 0}, {"right", {0.6f, 0, 0}, 0, 0, 1, -1},
        {"left", {-0.6f, 0, 0}, 0, 0, -1, 1},
    };
    auto sign = [](float v, float dead) { return v > dead ? 1 : v < -dead ? -1 : 0; };
    for (const Case& c : cases) {
        TestWorld world;
        Boat b = MakeBoat(world);
        world.Step();
        world.input().SetAcceleration(Vector3{0, -1, 0} + c.tilt);
        world.Simulate(0.5f);
        const Transform& t = b.box.object->transform();
        float ahead = Vec3::Dot(b.box.rb->velocity(), t.forward());
        EXPECT_EQ(sign(ahead, 0.05f), c.ahead) << c.what << " speed " << ahead;
        EXPECT_EQ(sign(t.forward().y, 0.005f), c.bowUp) << c.what;
        EXPECT_EQ(sign(Mathf::DeltaAngle(0, t.eulerAngles().y), 0.5f), c.turn) << c.what;
        EXPECT_EQ(sign(t.right().y, 0.005f), c.lean) << c.what;
    }
}

// Motors swing toward −70° × steering at ten times the step time; one reading 350° is at −10°
// and turns the short way.
TEST(BoatController, MotorsFollowTheSteering) {
    struct Case {
        float startYaw;  // degrees
        float steer;
        float afterOneStep;  // degrees, read in [0, 360)
    } cases[] = {
        {0, 1, 360 - 14},                 // 0 + (−70 − 0) × 0.2
        {0, -0.5f, 7},                    // toward +35
        {350, 0, 352},                    // −10 + 10 × 0.2 = −8
        {10, 0, 8},       {200, 1, 218},  // −160 + (−70 + 160) × 0.2 = −142
    };
    for (const Case& c : cases) {
        TestWorld world;
        Boat b = MakeBoat(world);
        world.Step();
        world.input().SetAcceleration({c.steer, -1, 0});
        world.Step();  // the frame reads the tilt after its physics step
        for (GameObject* m : b.motors) m->transform().SetLocalEulerAngles({5, c.startYaw, 0});
        world.Step();  // one physics step with it
        for (GameObject* m : b.motors) {
            EXPECT_NEAR(Yaw(*m), c.afterOneStep, 0.01f) << c.startYaw << " " << c.steer;
            EXPECT_NEAR(m->transform().localEulerAngles().x, 5, 0.01f);  // pitch kept
        }
    }
    // Held, full right reaches −70 and stays.
    TestWorld world;
    Boat b = MakeBoat(world);
    world.Step();
    world.input().SetAcceleration({1, -1, 0});
    world.Simulate(2);
    EXPECT_NEAR(Yaw(*b.motors[0]), 290, 0.01f);
}

// The engine sounds only while the throttle is off zero, its pitch easing by the step time
// toward the throttle's share of the top pitch, never below the lowest.
TEST(BoatController, EnginePitchFollowsTheThrottle) {
    struct Case {
        float throttle;
        bool sounding;
        float goal;
    } cases[] = {
        {0.5f, true, 0.6f},                       // 0.5 × 1.2
        {0.2f, true, 0.4f},                       // 0.24 is under the lowest
        {1, true, 1.2f},    {-0.5f, true, 0.4f},  // reversing runs at the lowest
        {0, false, 0.4f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Boat b = MakeBoat(world);
        world.Step();
        world.input().SetAcceleration({0, -1 - c.throttle, 0});
        world.Step();  // the frame reads the tilt after its physics step
        b.sound->pitch = 0.9f;
        world.Step();  // one physics step with this throttle
        EXPECT_EQ(b.sound->enabled(), c.sounding) << c.throttle;
        EXPECT_NEAR(b.sound->pitch, 0.9f + (c.goal - 0.9f) * kStep, 1e-5f) << c.throttle;
        world.Simulate(12);
        EXPECT_NEAR(b.sound->pitch, c.goal, 0.01f) << c.throttle;
    }
    // Without audio the source is left alone.
    TestWorld world;
    Boat b = MakeBoat(world);
    b.vc->m_enableAudio = false;
    b.sound->pitch = 0.9f;
    world.input().SetAcceleration({0, -1.5f, 0});
    world.Simulate(1);
    EXPECT_FLOAT_EQ(b.sound->pitch, 0.9f);
    b.vc->m_enableAudio = true;
    b.vc->m_boatAudioSource = nullptr;  // and a missing one is skipped
    world.Simulate(1);
}

TEST(ExampleScene, QuitAsksTheApplicationToStop) {
    TestWorld world;
    Application::ClearQuit();
    world.Spawn<ExampleScene>("Menu").quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

}  // namespace
}  // namespace sawari
