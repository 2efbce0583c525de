#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/core/Time.h"
#include "riding/motorcycle/MachineFixture.h"

namespace sawari::test {
namespace {

class MotorcycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = MakeMachine(world);
        rider = &world.Spawn<RecordingRider>("Rider");
        world.Step();
    }
    qvMotorcycle& vc() { return *m.vc; }
    void Ride() {
        rider->riderState = MotorcycleRiderState::Riding;
        vc().EnterActionState(rider);
    }
    void SetRoll(float degrees) { m.root->transform().SetRotation(Quat::Euler(0, 0, degrees)); }

    TestWorld world;
    Machine m;
    RecordingRider* rider = nullptr;
};

TEST_F(MotorcycleTest, OverturnedWithoutRiderOnlySetsTheFlag) {
    struct Row {
        float roll;
        bool overturned;
    } rows[] = {
        {120, false},  // up.y = -0.5: leaning hard, not over
        {125, true},   // up.y = -0.574, beyond -0.55
        {180, true},   // upside down
        {235, true},   // the other way round
        {30, false},
    };
    for (const Row& r : rows) {
        SetRoll(r.roll);
        world.Step(2);
        EXPECT_EQ(vc().isOverturned, r.overturned) << r.roll << " degrees of roll";
    }
    EXPECT_TRUE(rider->calls.empty());
}

TEST_F(MotorcycleTest, TurningOverThrowsTheRiderOnce) {
    Ride();
    world.Step(2);
    m.rb->isKinematic = true;  // hold the pose the test sets
    SetRoll(180);
    world.Step(6);
    EXPECT_EQ(rider->calls, (std::vector<std::string>{"ExitEntry(true)", "ExitActionState(true)"}));
}

TEST_F(MotorcycleTest, DeathSwitchesTheEngineOffAndThrowsTheRider) {
    Ride();
    world.Step(2);
    ASSERT_TRUE(vc().isEngineOn);
    vc().gear = 1;
    m.rb->constraints = RigidbodyConstraints::FreezeRotation;
    vc().SetCurrentHealth(0);
    ASSERT_TRUE(vc().isDead());
    world.Step(2);
    EXPECT_FALSE(vc().isEngineOn);
    EXPECT_EQ(vc().gear, 0);
    EXPECT_EQ(m.rb->constraints, RigidbodyConstraints::None);
    EXPECT_EQ(rider->calls, (std::vector<std::string>{"ExitByForce(true)"}));
    EXPECT_FALSE(vc().IsAvailableGetOn(rider));
}

TEST_F(MotorcycleTest, EngineStartsAfterTheStartClip) {
    m.sound->acEngineStart = AudioClips::Shared().engineStart;  // 1.2 s
    Ride();
    world.Simulate(0.5f);
    world.input().TapKey("LeftControl");
    world.Step(2);
    EXPECT_FALSE(vc().isJumping) << "no jump while the engine is still starting";
    world.Simulate(0.5f);
    EXPECT_FALSE(vc().isEngineOn);
    world.Simulate(0.2f);
    EXPECT_TRUE(vc().isEngineOn);
}

// Getting off while the start clip still plays must not leave the engine running alone.
TEST_F(MotorcycleTest, QuickGetOffCancelsThePendingEngineStart) {
    m.sound->acEngineStart = AudioClips::Shared().engineStart;  // 1.2 s
    m.sound->acEngineStop = AudioClips::Shared().engineStop;    // 0.8 s
    Ride();
    world.Simulate(0.3f);
    vc().ExitActionState(false);  // stop pending at 1.1 s, the start would come at 1.2 s
    world.Simulate(2.0f);
    EXPECT_FALSE(vc().isEngineOn);
}

TEST_F(MotorcycleTest, LeavingTwiceClosesTheActionStateOnce) {
    int finished = 0;
    GameObject* leaver = nullptr;
    vc().OnFinishAction.AddListener([&](GameObject* who) {
        ++finished;
        leaver = who;
    });
    vc().ExitActionState(false);
    EXPECT_EQ(finished, 0) << "nobody was on";
    EXPECT_FALSE(vc().stabilizerCoroutine);
    Ride();
    vc().ExitActionState(true);
    vc().ExitActionState(true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(leaver, &rider->gameObject());
    EXPECT_FALSE(vc().rider);
    EXPECT_FALSE(vc().IsOnAction());
}

// A machine built without its engine sound still runs; the gap is reported once.
TEST(MotorcycleWithoutSound, RunsSilentlyAndSaysSoOnce) {
    TestWorld world;
    qvMotorcycle* vc = nullptr;
    {
        Scene::BuildScope build(world.scene());
        GameObject& root = world.Create("Machine");
        root.AddComponent<Rigidbody>().useGravity = false;
        vc = &root.AddComponent<qvMotorcycle>();
        vc->useSpeedometer = false;
        root.AddComponent<qvMotorcycleInput>();
    }
    auto& rider = world.Spawn<RecordingRider>("Rider");
    world.Step();
    vc->EnterActionState(&rider);
    EXPECT_TRUE(vc->isEngineOn) << "no start clip to wait for";
    world.Step(5);
    vc->ExitActionState(false);
    EXPECT_FALSE(vc->isEngineOn);
    auto mentions = std::count_if(
        world.log().begin(), world.log().end(),
        [](const std::string& line) { return line.find("qvEngineSound") != std::string::npos; });
    EXPECT_EQ(mentions, 1);
}

TEST_F(MotorcycleTest, TimeScaleZeroFreezesBothDrivers) {
    int frames = 0;
    m.input->onUpdate.AddListener([&](float) { ++frames; });
    world.Step(2);
    ASSERT_GT(frames, 0);
    frames = 0;
    Time::SetTimeScale(0);
    SetRoll(180);
    world.Step(10);
    Time::SetTimeScale(1);
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(vc().isOverturned) << "no physics-step drive while paused";
}

// Satellites hear about every frame once, with the frame time, and before this frame's buttons
// are read: they see the previous input.
TEST_F(MotorcycleTest, OnUpdateFiresOncePerFrameBeforeTheButtons) {
    std::vector<float> times;
    std::vector<bool> boostSeen;
    m.input->onUpdate.AddListener([&](float dt) {
        times.push_back(dt);
        boostSeen.push_back(vc().boostInput);
    });
    Ride();
    world.input().SetKey("LeftShift", true);
    world.Step(3);
    ASSERT_EQ(times.size(), 3u);
    for (float dt : times) EXPECT_NEAR(dt, 1.0f / 60.0f, 1e-6);
    EXPECT_EQ(boostSeen, (std::vector<bool>{false, true, true}));
}

TEST_F(MotorcycleTest, ButtonsAreReadOnlyWhileRidden) {
    world.input().SetKey("LeftShift", true);
    world.input().SetKey("Space", true);
    world.Step(2);
    EXPECT_FALSE(vc().boostInput);
    EXPECT_FALSE(vc().handBrakeInput);
    Ride();
    world.Step(2);
    EXPECT_TRUE(vc().boostInput);
    EXPECT_TRUE(vc().handBrakeInput);

    m.input->boostInput.useInput = false;
    world.Step();
    EXPECT_FALSE(vc().boostInput) << "a binding not in use reads as released";

    m.input->lockInput = true;
    world.input().SetKey("Space", false);
    world.Step();
    EXPECT_TRUE(vc().handBrakeInput) << "locked input keeps the last value";
}

TEST_F(MotorcycleTest, MoveInputUsesTheLastStoredStepLength) {
    Ride();
    world.Step(3);
    // A frame stores the frame time: 1/60 s. The throttle smoothing moves 2 × dt of the gap.
    m.input->Update();
    vc().throttleInputSmooth = 0;
    m.input->MoveInput({0, 0, 1});
    EXPECT_NEAR(vc().throttleInputSmooth, 2.0f / 60.0f, 1e-5);
    // A physics step stores the fixed step: 0.02 s.
    m.input->FixedUpdate();
    vc().throttleInputSmooth = 0;
    m.input->MoveInput({0, 0, 1});
    EXPECT_NEAR(vc().throttleInputSmooth, 0.04f, 1e-5);

    m.input->SetLockAllInput(true);
    m.input->MoveInput({1, 0, -1});
    EXPECT_EQ(vc().input, (Vector3{0, 0, 1})) << "locked: the last stick stays";
}

TEST_F(MotorcycleTest, RollLockHoldsUprightOrUpsideDown) {
    struct Row {
        float roll, expected;
    } rows[] = {
        {20, 0},     // leaning: brought back to upright
        {100, 180},  // past the vertical: held upside down
        {90, 0},     // exactly 90 counts as upright
        {270, 0},
    };
    for (const Row& r : rows) {
        Ride();
        SetRoll(r.roll);
        world.Step(3);
        float roll = m.root->transform().eulerAngles().z;
        EXPECT_NEAR(Mathf::DeltaAngle(roll, r.expected), 0, 0.5f) << r.roll;
        vc().ExitActionState(false);
    }
}

TEST_F(MotorcycleTest, StandingStillFullSteeringGivesNoLean) {
    Ride();
    vc().leaningAngle = 20;
    for (int i = 0; i < 120; ++i) {
        m.input->MoveInput({1, 0, 0});
        world.Step();
    }
    EXPECT_FLOAT_EQ(vc().steeringAngle.current, 30);
    EXPECT_NEAR(vc().leaningAngle, 0, 0.1f);
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

// Left lying upside down with nobody on it, the machine is stood back on its wheels on the ground
// under it once it has lain still for two seconds, so it can be ridden again; one still rolling
// is left alone until it stops.
TEST_F(MotorcycleTest, LeftLyingOverturnedItIsStoodUpAgain) {
    world.CreateGround(50, 0);
    m.root->transform().SetPositionAndRotation({0, 1.0f, 0}, Quat::Euler(0, 30, 180));
    m.rb->isKinematic = false;  // thrown: tumbling, not parked
    m.rb->SetVelocity({0, 0, 3});
    world.Simulate(2.5f);
    EXPECT_TRUE(vc().isOverturned) << "still moving: not yet";
    m.rb->SetVelocity(Vec3::zero);
    world.Simulate(1.0f);
    EXPECT_TRUE(vc().isOverturned) << "one second still is not enough";
    world.Simulate(1.5f);
    EXPECT_FALSE(vc().isOverturned);
    const Transform& t = m.root->transform();
    EXPECT_GT(t.up().y, 0.99f);
    EXPECT_NEAR(t.eulerAngles().y, 30.0f, 0.5f) << "facing the way it lay";
    EXPECT_NEAR(t.position().y, 0.05f, 0.02f) << "on the ground";
    EXPECT_TRUE(m.rb->isKinematic) << "held like a parked machine";
    EXPECT_TRUE(rider->calls.empty());
}

// Left loose on its side (not upside down, so never "overturned") it would never come to rest
// in the stabiliser's sense and could not be ridden: after a few seconds it is stood up too.
TEST_F(MotorcycleTest, LeftOnItsSideItIsStoodUpAfterAWhile) {
    world.CreateGround(50, 0);
    m.root->transform().SetPositionAndRotation({0, 0.6f, 0}, Quat::Euler(0, 30, 85));
    m.rb->isKinematic = false;
    world.Simulate(3);
    EXPECT_FALSE(vc().isOverturned);
    EXPECT_LT(m.root->transform().up().y, 0.5f) << "still on its side: not yet";
    world.Simulate(2);
    const Transform& t = m.root->transform();
    EXPECT_GT(t.up().y, 0.99f);
    EXPECT_NEAR(t.eulerAngles().y, 30.0f, 0.5f);
    EXPECT_NEAR(t.position().y, 0.05f, 0.02f);
    EXPECT_TRUE(m.rb->isKinematic);
}

}  // namespace
}  // namespace sawari::test
