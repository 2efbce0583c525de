// The template motorcycle ridden on flat ground through MoveInput, as a rider drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/effects/qvSkidmark.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "riding/motorcycle/MachineFixture.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvSpeedometer.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

class MotorcycleRide : public ::testing::Test {
protected:
    static constexpr float kGrassStart = 30;  // m along +Z

    void SetUp() override {
        world.scene().rendering = true;  // drawn: the dial and the wheels follow the ride
        grounds = MakeMotorcycleGrounds();
        {
            Scene::BuildScope build(world.scene());
            // Asphalt up to kGrassStart along +Z, grass beyond, both with their top at y = 0.
            CreateGroundPatch(world.scene(), "Asphalt", grounds.asphalt,
                              {0, -0.5f, kGrassStart - 300}, {600, 1, 600});
            CreateGroundPatch(world.scene(), "Grass", grounds.grass, {0, -0.5f, kGrassStart + 300},
                              {600, 1, 600});
            GameObject& root = world.scene().Instantiate(MotorcycleTemplate(grounds.data),
                                                         {0, 0.02f, 0}, Quat::identity);
            input = root.GetComponent<qvMotorcycleInput>();
            vc = root.GetComponent<qvMotorcycle>();
            rider = &world.Spawn<StickRider>("Rider");
            rider->bike = input;
        }
        world.Step();
        rider->riderState = MotorcycleRiderState::Riding;
        vc->EnterActionState(rider);
        world.Simulate(2.0f);  // the start clip plays, the machine settles on its wheels
        ASSERT_TRUE(vc->isEngineOn);
    }
    // Rides with `stick` for `seconds`, returning the highest speed seen in km/h.
    float Ride(Vector3 stick, float seconds) {
        rider->stick = stick;
        float top = 0;
        world.Simulate(seconds, [&] { top = std::max(top, vc->maxSpeed.current); });
        return top;
    }
    qvMotorcycleWheel& Rear() { return *vc->wheelList[1]; }

    TestWorld world;
    MotorcycleGrounds grounds;
    qvMotorcycleInput* input = nullptr;
    qvMotorcycle* vc = nullptr;
    StickRider* rider = nullptr;
};

TEST_F(MotorcycleRide, FullThrottleLevelsOffAtThirty) {
    Ride({0, 0, 1}, 10);
    float top = Ride({0, 0, 1}, 5);
    EXPECT_GT(vc->maxSpeed.current, 27);
    EXPECT_LT(top, 31.5f);
    EXPECT_EQ(vc->gear, 1);
    EXPECT_NEAR(vc->engineRPM.current, 8000, 10) << "the RPM follows the throttle, not the wheel";
    // The dial shows the speed truncated to whole km/h and the gear letter.
    qvSpeedometer& dial = *vc->speedometer;
    // (It was written from the speed measured one step earlier.)
    EXPECT_NEAR(std::stoi(dial.speedText->text), static_cast<int>(vc->maxSpeed.current), 1);
    EXPECT_EQ(dial.gearText->text, "D");
    EXPECT_TRUE(dial.speedometerBG->activeSelf());
}

TEST_F(MotorcycleRide, BoostReachesFiftyAndHoldsBackAboveIt) {
    world.input().SetKey("LeftShift", true);
    rider->stick = {0, 0, 1};
    float top = 0;
    int overCap = 0, heldBack = 0;
    world.Simulate(12, [&] {
        top = std::max(top, vc->maxSpeed.current);
        if (vc->boostInput && vc->maxSpeed.current > 50) {
            ++overCap;
            if (Rear().wheelCollider->motorTorque == -10) ++heldBack;
        }
    });
    EXPECT_GT(top, 47);
    EXPECT_LT(top, 52);
    EXPECT_EQ(heldBack, overCap) << "above 50 km/h the boosted wheel gets -10 N·m";
    EXPECT_LT(vc->CurrentStamina(), 500 - 10 * 15) << "boost drains 15 per second";
}

TEST_F(MotorcycleRide, ReverseCapsAtFive) {
    float top = Ride({0, 0, -1}, 6);
    EXPECT_EQ(vc->gear, -1);
    EXPECT_TRUE(vc->engineSound->reverseAudioSource->isPlaying());
    EXPECT_LT(vc->localVelocityZ, -0.5f);
    EXPECT_LT(top, 5.5f);
    EXPECT_GT(vc->maxSpeed.current, 4);
}

// From a standstill in neutral there is nothing to brake: the first step selects reverse and
// the rear tyre is driven backwards with the full drive torque.
TEST_F(MotorcycleRide, PullingBackAtStandstillGoesStraightToReverse) {
    ASSERT_EQ(vc->gear, 0);
    ASSERT_LT(vc->maxSpeed.current, 0.5f);
    rider->stick = {0, 0, -1};
    StepPhysics(world);
    EXPECT_EQ(vc->gear, -1);
    EXPECT_FLOAT_EQ(vc->brakeInput, 0);
    StepPhysics(world);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->motorTorque, -vc->maxMotorTorque);
    EXPECT_FLOAT_EQ(Rear().wheelCollider->brakeTorque, 0);
}

TEST_F(MotorcycleRide, PullingBackBrakesThenWalksToReverse) {
    Ride({0, 0, 1}, 4);
    ASSERT_GT(vc->localVelocityZ, 3);
    rider->stick = {0, 0, -1};
    StepPhysics(world);
    EXPECT_FLOAT_EQ(vc->brakeInput, 1);
    EXPECT_EQ(vc->gear, 0) << "drive -> neutral first";
    StepPhysics(world);
    EXPECT_EQ(vc->gear, -1) << "then neutral -> reverse";
    EXPECT_FLOAT_EQ(Rear().wheelCollider->motorTorque, 0) << "a braking wheel gets no drive";
    EXPECT_GT(Rear().wheelCollider->brakeTorque, 0.999f * vc->maxBrakeTorque);
    Ride({0, 0, -1}, 6);
    EXPECT_FLOAT_EQ(vc->brakeInput, 0);
    EXPECT_LT(vc->localVelocityZ, -0.5f) << "stopped, then backing up";
}

TEST_F(MotorcycleRide, ReleasingAfterBrakingKeepsTheBrakes) {
    Ride({0, 0, 1}, 4);
    rider->stick = {0, 0, -0.8f};
    world.Step(3);
    Ride({0, 0, 0}, 4);
    EXPECT_FLOAT_EQ(vc->brakeInput, 0.8f);
    EXPECT_LT(vc->maxSpeed.current, 0.5f);
}

TEST_F(MotorcycleRide, FullSteeringAtTheCapLeansOppositeTheSteer) {
    Ride({0, 0, 1}, 10);
    vc->ESPThreshold = 0.3f;  // rad of sideways slip
    rider->stick = {1, 0, 1};
    world.Simulate(0.4f);
    // The lean follows speed share × -30 degrees at 5 per second.
    EXPECT_LT(vc->leaningAngle, -0.8f * 30 * vc->speedProportion);
    EXPECT_GT(vc->leaningAngle, -30.5f);
    float bodyRoll = Mathf::DeltaAngle(0, vc->bodyTransform->localEulerAngles().z);
    float rootRoll = Mathf::DeltaAngle(0, vc->transform().eulerAngles().z);
    EXPECT_NEAR(bodyRoll, vc->leaningAngle - rootRoll, 0.5f);
    EXPECT_NEAR(rootRoll, 0, 1.0f) << "the physics body stays upright";
    // The front tyre runs at about 0.44 rad of slip, the rear at a tenth of that.
    EXPECT_TRUE(vc->IsUnderSteering());
    EXPECT_FALSE(vc->IsOverSteering());
    EXPECT_TRUE(vc->IsESPWorking());
}

TEST_F(MotorcycleRide, JumpButtonAndStamina) {
    world.input().TapKey("LeftControl");
    world.Step(3);
    EXPECT_TRUE(vc->isJumping);
    EXPECT_FLOAT_EQ(vc->CurrentStamina(), 480);
    world.Simulate(0.2f);
    EXPECT_GT(vc->transform().position().y, 0.3f) << "lifted off";
    world.Simulate(4.0f);
    EXPECT_TRUE(vc->isGrounded);
    EXPECT_GT(vc->CurrentStamina(), 480) << "recovering after the 2 s delay";
}

// The machine wires its dial up at start: ranges from its own tunables, bars fed by its
// health and stamina events.
TEST_F(MotorcycleRide, TheDialFollowsTheMachinesHealthAndStamina) {
    qvSpeedometer& dial = *vc->speedometer;
    EXPECT_FLOAT_EQ(dial.engineRPM.min, 800);
    EXPECT_FLOAT_EQ(dial.engineRPM.max, 8000);
    EXPECT_FLOAT_EQ(dial.staminaSlider->maxValue, 500);
    EXPECT_FLOAT_EQ(dial.healthSlider->maxValue, static_cast<float>(vc->maxHealth));
    vc->SetCurrentHealth(vc->currentHealth() - 30);
    EXPECT_FLOAT_EQ(dial.healthSlider->value(), static_cast<float>(vc->maxHealth) - 30);
    vc->ChangeMaxStamina(-100);
    EXPECT_FLOAT_EQ(dial.staminaSlider->maxValue, 400);
    vc->ReduceStamina(150, false);
    EXPECT_FLOAT_EQ(dial.staminaSlider->value(), 350);
}

TEST_F(MotorcycleRide, HardBrakingMarksTheAsphaltAndGrassStartsItsOwnStrip) {
    rider->stick = {0, 0, 1};
    ASSERT_TRUE(
        world.StepUntil([&] { return Rear().transform().position().z >= kGrassStart - 4; }, 30))
        << "never reached the braking point before the grass";
    rider->stick = {0, 0, -1};
    world.input().SetKey("Space", true);  // the hand brake holds the rear wheel
    world.Simulate(0.3f);
    qvSkidmarkManager& marks = *Rear().skidmarkManager;
    qvSkidmark& asphalt = *marks.skidmarks[0];
    qvSkidmark& grass = *marks.skidmarks[1];
    EXPECT_GT(asphalt.numMarks, 2);
    EXPECT_EQ(grass.numMarks, 0);
    world.Simulate(3.0f);
    ASSERT_LT(vc->maxSpeed.current, 1) << "stopped";
    ASSERT_GT(Rear().transform().position().z, kGrassStart + 0.5f) << "slid onto the grass";
    EXPECT_GT(grass.numMarks, 1);
    EXPECT_EQ(grass.skidmarks[0].lastIndex, -1) << "the grass strip starts fresh";
    EXPECT_EQ(marks.lastGroundIndex, 1);
}

}  // namespace
}  // namespace sawari::test
