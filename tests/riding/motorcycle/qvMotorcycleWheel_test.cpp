// The template's wheels on real wheel colliders.
#include <gtest/gtest.h>

#include <utility>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "riding/motorcycle/MachineFixture.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// A rider whose two exit calls do nothing, so the machine can ask it to leave without the test's
// setup changing.
class IdleRider final : public qvMotorcycleRider {
public:
    void ExitEntry(bool) override {}
    void ExitActionState(bool) override {}
};

class MotorcycleWheelTest : public ::testing::Test {
protected:
    // The machine at `height` m, engine running, ridden.
    void Build(float height) {
        grounds = MakeMotorcycleGrounds();
        {
            Scene::BuildScope build(world.scene());
            // The slab is 1 m thick and centred at −0.5 m, so its top is at y = 0; a height of
            // 0.02 drops the machine onto it from just above, and 10 leaves it in the air.
            CreateGroundPatch(world.scene(), "Asphalt", grounds.asphalt, {0, -0.5f, 0},
                              {100, 1, 100});
            GameObject& root = world.scene().Instantiate(MotorcycleTemplate(grounds.data),
                                                         {0, height, 0}, Quat::identity);
            vc = root.GetComponent<qvMotorcycle>();
            rb = root.GetComponent<Rigidbody>();
        }
        // One step lets the machine start up before the rider enters. The start clip is cleared
        // ahead of EnterActionState because that call sets the engine going.
        world.Step();
        auto& rider = world.Spawn<IdleRider>("Rider");
        rider.riderState = MotorcycleRiderState::Riding;
        vc->engineSound->acEngineStart = nullptr;  // the engine runs at once
        vc->EnterActionState(&rider);
    }
    // Front and Rear rely on the template listing the front wheel first.
    qvMotorcycleWheel& Front() { return *vc->wheelList[0]; }
    qvMotorcycleWheel& Rear() { return *vc->wheelList[1]; }

    TestWorld world;
    MotorcycleGrounds grounds;
    qvMotorcycle* vc = nullptr;
    Rigidbody* rb = nullptr;
};

TEST_F(MotorcycleWheelTest, TyreInTheAirDecaysItsSlipAndLetsTheSuspensionReturn) {
    // Drawn, one frame per step: the suspension part moves once per step.
    world.scene().rendering = true;
    world.scene().frameLength = 0.02f;
    Build(10);
    // Without gravity the machine stays at 10 m, and the three steps let the wheel find that it
    // has no ground.
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 5});  // fast enough to mark, were there ground to mark
    world.Step(3);
    qvMotorcycleWheel& wheel = Rear();
    ASSERT_FALSE(wheel.isGrounded);
    Transform& part = *wheel.suspension;
    Vector3 rest = wheel.suspensionLocalPosition;
    // One step then takes 5 × 0.02 = 10 % of the slip, 0.8 to 0.72, and 2 × 0.02 = 4 % of the
    // suspension's offset, 0.1 to 0.096 m. Both move by a share of what is left, so at this step
    // length they near their targets without passing them.
    wheel.totalSlip = 0.8f;
    part.SetLocalPosition(rest + Vector3{0, 0.1f, 0});
    StepPhysics(world);
    EXPECT_EQ(wheel.groundIndex, 0);
    EXPECT_FLOAT_EQ(wheel.wheelSlipAmountForward, 0);
    EXPECT_FLOAT_EQ(wheel.wheelSlipAmountSideways, 0);
    EXPECT_NEAR(wheel.totalSlip, 0.8f * (1 - 5 * 0.02f), 1e-5);
    EXPECT_NEAR(part.localPosition().y - rest.y, 0.1f * (1 - 2 * 0.02f), 1e-5);
    EXPECT_EQ(wheel.lastSkidmark, -1) << "no contact, no mark: the strip ends at once";
    EXPECT_EQ(wheel.skidmarkManager->skidmarks[0]->numMarks, 0);
}

TEST_F(MotorcycleWheelTest, SlippingAtWalkingPaceLeavesNoMarkAndNoSound) {
    Build(0.02f);
    world.Simulate(1.0f);
    qvMotorcycleWheel& wheel = Rear();
    ASSERT_TRUE(wheel.isGrounded);
    ASSERT_LT(vc->velocityMagnitude, 1);
    // The slip is planted by hand, and the check after the step shows it is still above 0.25, so
    // the missing mark and the silence come from the low speed and not from a slip that has faded.
    wheel.totalSlip = 0.9f;  // well above the asphalt's 0.25
    StepPhysics(world);
    EXPECT_GT(wheel.totalSlip, 0.25f);
    EXPECT_EQ(wheel.lastSkidmark, -1);
    EXPECT_EQ(wheel.skidmarkManager->skidmarks[0]->numMarks, 0);
    EXPECT_TRUE(wheel.audioSource->isPlaying()) << "the skid clip runs, silenced";
    EXPECT_FLOAT_EQ(wheel.audioSource->volume, 0);
}

TEST_F(MotorcycleWheelTest, HandBrakeHalvesTheRearStiffnessOnly) {
    Build(0.02f);
    world.Simulate(1.0f);
    ASSERT_TRUE(Rear().isGrounded);
    world.input().SetKey("Space", true);
    // Three 1/60 s frames last 0.05 s, which holds at least two 0.02 s physics steps, so the key
    // is read and then reaches the wheels.
    world.Step(3);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->forwardFriction.stiffness, 0.5f);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->sidewaysFriction.stiffness, 0.5f);
    EXPECT_FLOAT_EQ(Front().wheelCollider->forwardFriction.stiffness, 1);
    EXPECT_FLOAT_EQ(Front().wheelCollider->sidewaysFriction.stiffness,
                    Front().maxSidewaysStiffness);
    EXPECT_FALSE(Front().hasHandbrake);
    world.input().SetKey("Space", false);
    world.Step(3);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->forwardFriction.stiffness, 1);
}

TEST_F(MotorcycleWheelTest, SteeringFollowsTheStickAndZeroStickMeansStraight) {
    Build(0.02f);
    auto* input = vc->GetComponent<qvMotorcycleInput>();
    world.Step(2);
    input->MoveInput({0.5f, 0, 0});
    world.Step(2);
    EXPECT_NEAR(Front().wheelCollider->steerAngle, 15, 0.01f);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->steerAngle, 0);
    input->MoveInput({0, 0, 0});
    // The smoothed angle is forced to 12 and UpdateWheel is called directly, so no step can bring
    // it nearer to 0 first. The front wheel must read exactly 0, which shows that a zero stick
    // bypasses the smoothed angle.
    vc->steeringAngle.current = 12;  // still on its way back
    vc->UpdateWheel(0.02f);
    EXPECT_FLOAT_EQ(Front().wheelCollider->steerAngle, 0);
}

// With the drift rule off a wheel keeps the curve points from the friction data; with it on
// they follow the drift table. A 3 m/s sideways slide makes the slip measure at least 0.9,
// where every clamp of the table sits on its bound.
TEST_F(MotorcycleWheelTest, DriftRuleSetsTheCurvePointsOnlyWhenOn) {
    Build(0.02f);
    world.Simulate(1.0f);
    struct Curves {
        float forwardExtremum, forwardAsymptote, sidewaysExtremum, sidewaysAsymptote;
    };
    auto read = [](qvMotorcycleWheel& w) {
        const WheelCollider& c = *w.wheelCollider;
        return Curves{c.forwardFriction.extremumValue, c.forwardFriction.asymptoteValue,
                      c.sidewaysFriction.extremumValue, c.sidewaysFriction.asymptoteValue};
    };
    struct Row {
        bool drift;
        Curves front, rear;
        const char* what;
    } rows[] = {
        {false, {1, 0.5f, 1, 0.75f}, {1, 0.5f, 1, 0.75f}, "off: the friction data's points"},
        {true, {0.5f, 0.5f, 0.4f, 0.4f}, {1, 1.2f, 0.375f, 0.375f}, "on: the table's floors"},
    };
    for (const Row& r : rows) {
        Front().useExtreamDrift = Rear().useExtreamDrift = r.drift;
        // The step changes the body's motion, so the slide is set again for each row and both rows
        // start from the same 3 m/s. One step is enough for the wheels to rewrite their curves.
        rb->SetVelocity({3, 0, 0});
        StepPhysics(world);
        // With the rule on, the front wheel's forward points drop to 0.5 while the rear's are 1
        // and 1.2, so the two wheels are compared with different curves from the same step.
        for (auto [wheel, want] : {std::pair{&Front(), r.front}, std::pair{&Rear(), r.rear}}) {
            Curves got = read(*wheel);
            const char* which = wheel->isFrontWheel ? "front" : "rear";
            EXPECT_FLOAT_EQ(got.forwardExtremum, want.forwardExtremum) << r.what << ", " << which;
            EXPECT_FLOAT_EQ(got.forwardAsymptote, want.forwardAsymptote) << r.what << ", " << which;
            EXPECT_FLOAT_EQ(got.sidewaysExtremum, want.sidewaysExtremum) << r.what << ", " << which;
            EXPECT_FLOAT_EQ(got.sidewaysAsymptote, want.sidewaysAsymptote)
                << r.what << ", " << which;
        }
    }
}

// With the engine off the controller only checks for overturning and reads the ground (which
// the stabiliser waits on): the wheels keep their last torques and the measured speed keeps
// its last value.
TEST_F(MotorcycleWheelTest, EngineOffLeavesARollingMachineAlone) {
    Build(0.02f);
    world.Simulate(1.0f);
    vc->EngineOff();
    ASSERT_FALSE(vc->isEngineOn);
    // The numbers 123 and 45 are markers that a torque update would overwrite. isGrounded is
    // cleared so that a true afterwards has to come from the steps, and 5 m/s is 18 km/h, which
    // would show in maxSpeed.current if the speed were measured.
    Rear().wheelCollider->motorTorque = 123;
    Rear().wheelCollider->brakeTorque = 45;
    vc->isGrounded = false;
    float speed = vc->maxSpeed.current;
    rb->SetVelocity({0, 0, 5});
    StepPhysics(world, 3);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->motorTorque, 123);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->brakeTorque, 45);
    EXPECT_TRUE(vc->isGrounded) << "the ground is still read from the wheels";
    EXPECT_FLOAT_EQ(vc->maxSpeed.current, speed) << "no speed measure";
}

}  // namespace
}  // namespace sawari::test
