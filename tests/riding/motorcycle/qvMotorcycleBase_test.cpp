/*
 * Checks the motorcycle's own rules for stamina, boost, gears, jumps, down force and riders
 * getting on and off, on a machine built by the fixture. Tests write the machine's public state by
 * hand and then either call one method directly or let the world run, so a result can be tied to a
 * single rule. Force tests need a non-kinematic body and a physics step before the velocity is
 * read. Stamina events go through listeners into fixture fields, which have to be cleared where a
 * count per row is wanted.
 */
#include <gtest/gtest.h>

#include "riding/motorcycle/MachineFixture.h"

namespace sawari::test {
namespace {

class MotorcycleBaseTest : public ::testing::Test {
protected:
    // The listeners are added after the first step, so stamina events raised while the machine
    // starts up are not recorded.
    void SetUp() override {
        m = MakeMachine(world);
        world.Step();  // Start and Init have run
        vc().onChangeStamina.AddListener([this](float v) { staminaEvents.push_back(v); });
        vc().onStaminaEnd.AddListener([this] { ++staminaEnds; });
    }
    qvMotorcycle& vc() { return *m.vc; }

    TestWorld world;
    Machine m;
    std::vector<float> staminaEvents;
    int staminaEnds = 0;
};

// The event carries the result before it is cut to 0: 20 − 25 is reported as −5 and stored as 0.
// With the accumulative flag the value is a rate, so 15 costs 15 × 0.02 = 0.3 and 100 becomes
// 99.7.
TEST_F(MotorcycleBaseTest, ReducingStaminaReportsTheRawValueAndEndsOnlyBelowZero) {
    struct Row {
        const char* what;
        float start, value;
        bool accumulative;
        float reported, after;
        int ends;
    } rows[] = {
        {"exactly to zero: no end", 20, 20, false, 0, 0, 0},
        {"below zero: reported negative, cut to 0, ended", 20, 25, false, -5, 0, 1},
        {"per second: times the 0.02 s step", 100, 15, true, 99.7f, 99.7f, 0},
    };
    for (const Row& r : rows) {
        staminaEvents.clear();
        staminaEnds = 0;
        vc().maxStamina.current = r.start;
        vc().ReduceStamina(r.value, r.accumulative);
        ASSERT_EQ(staminaEvents.size(), 1u) << r.what;
        EXPECT_NEAR(staminaEvents[0], r.reported, 1e-4) << r.what;
        EXPECT_NEAR(vc().CurrentStamina(), r.after, 1e-4) << r.what;
        EXPECT_EQ(staminaEnds, r.ends) << r.what;
    }
}

TEST_F(MotorcycleBaseTest, StaminaChangesAreKeptInsideTheCapacity) {
    vc().maxStamina.current = 450;
    vc().ChangeStamina(100);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 500);
    vc().ChangeStamina(-600);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 0);

    // Capacity goes from 500 − 600, cut to 0, to 0 + 100 = 100, so the current 300 ends above its
    // capacity.
    std::vector<float> capacities;
    vc().onChangeMaxStamina.AddListener([&](float v) { capacities.push_back(v); });
    vc().maxStamina.current = 300;
    vc().ChangeMaxStamina(-600);
    vc().ChangeMaxStamina(100);
    EXPECT_EQ(capacities, (std::vector<float>{0, 100}));
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 300);  // the capacity change leaves it alone
}

TEST_F(MotorcycleBaseTest, StaminaRecoversAFixedAmountPerStepAfterTheDelay) {
    vc().maxStamina.current = 100;
    vc().staminaRecoveryDelay = 0.03f;
    vc().StaminaRecovery(0.02f);  // 0.03 -> 0.01: still waiting, nothing reported
    vc().StaminaRecovery(0.02f);  // 0.01 -> -0.01: the last wait
    EXPECT_TRUE(staminaEvents.empty());
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 100);
    // The delay is below zero now, so this call is the first to add, and it adds 1.2. The call
    // that used up the delay added nothing itself.
    vc().StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 101.2f);
    // Passing the capacity is cut back on the next call, and every call reports.
    vc().maxStamina.current = 499.5f;
    vc().StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 500.7f);
    vc().StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 500);
    EXPECT_EQ(staminaEvents.size(), 3u);
}

TEST_F(MotorcycleBaseTest, BoostCostsStaminaOnlyAboveOneKmh) {
    struct Row {
        const char* what;
        float kmh, stamina;
        bool dead;
        bool boostAfter;
        float staminaAfter, delayAfter;
    } rows[] = {
        {"at 0.5 km/h: free and still requested", 0.5f, 100, false, true, 100, 0},
        {"at 10 km/h: 15 per second", 10, 100, false, true, 99.7f, 2},
        {"stamina short of one second's cost: boost dropped", 10, 14, false, false, 14, 0},
        {"dead: boost dropped", 10, 100, true, false, 100, 0},
    };
    // maxSpeed.current is the measured speed in km/h, written by hand here. A paid step costs 15 ×
    // 0.02 = 0.3 and sets the recovery delay to 2, but the check for enough stamina asks for the
    // full 15, so 14 drops the boost without any cost.
    for (const Row& r : rows) {
        vc().maxSpeed.current = r.kmh;
        vc().maxStamina.current = r.stamina;
        vc().staminaRecoveryDelay = 0;
        vc().boostInput = true;
        vc().SetIsDead(r.dead);
        vc().UpdateBoostStamina(0.02f);
        EXPECT_EQ(vc().boostInput, r.boostAfter) << r.what;
        EXPECT_NEAR(vc().CurrentStamina(), r.staminaAfter, 1e-4) << r.what;
        EXPECT_FLOAT_EQ(vc().staminaRecoveryDelay, r.delayAfter) << r.what;
    }
}

TEST_F(MotorcycleBaseTest, SetGearTakesOnlyChangesWithinReverseToDrive) {
    // From 1, the request for 2 is refused, 0 and −1 are taken, and −2 is refused, which leaves
    // −1.
    vc().gear = 1;
    vc().SetGear(2);
    EXPECT_EQ(vc().gear, 1);
    vc().SetGear(0);
    vc().SetGear(-1);
    vc().SetGear(-2);
    EXPECT_EQ(vc().gear, -1);
}

TEST_F(MotorcycleBaseTest, JumpRefusals) {
    vc().isEngineOn = false;
    vc().Jump();
    EXPECT_FALSE(vc().isJumping) << "engine off";

    vc().isEngineOn = true;
    vc().isGrounded = true;
    vc().maxStamina.current = 19;
    vc().Jump();
    EXPECT_FALSE(vc().isJumping) << "stamina 19 is short of 20";

    // Stamina equal to the cost of 20 is enough for a jump.
    vc().maxStamina.current = 20;
    vc().Jump();
    EXPECT_TRUE(vc().isJumping);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 0);
    EXPECT_EQ(staminaEnds, 0) << "exactly 0 is not the end of stamina";
    EXPECT_FLOAT_EQ(vc().staminaRecoveryDelay, 2);
}

TEST_F(MotorcycleBaseTest, ThreeJumpsChainInTheAirAndGroundResetsTheCount) {
    int onGround = 0, inAir = 0;
    vc().OnJumpOnGround.AddListener([&] { ++onGround; });
    vc().OnJumpOnAir.AddListener([&] { ++inAir; });
    vc().isEngineOn = true;
    vc().isGrounded = true;
    // maxJumpCount.current counts the jumps used. No step runs between the calls, so the test sets
    // isGrounded itself to stand for take-off and landing.
    vc().Jump();
    vc().isGrounded = false;
    vc().Jump();
    vc().Jump();
    vc().Jump();  // the fourth is refused
    EXPECT_EQ(vc().maxJumpCount.current, 3);
    EXPECT_EQ(onGround, 1);
    EXPECT_EQ(inAir, 2);
    EXPECT_FLOAT_EQ(vc().CurrentStamina(), 500 - 3 * 20);
    // Jumping from the ground starts the count again inside Jump, so it reads 1 rather than 4.
    vc().isGrounded = true;
    vc().Jump();
    EXPECT_EQ(vc().maxJumpCount.current, 1);
    EXPECT_EQ(onGround, 2);
}

TEST_F(MotorcycleBaseTest, JumpImpulseAndLiftPhase) {
    m.rb->isKinematic = false;
    vc().isEngineOn = true;
    vc().isGrounded = true;
    vc().Jump();
    StepPhysics(world);
    // The impulse (-0.7596879, 8, 0) N·s on 200 kg, then the lift phase holds 5 m/s upward.
    Vector3 v = m.rb->velocity();
    EXPECT_NEAR(v.x, -0.7596879 / 200, 1e-5);
    EXPECT_NEAR(v.y, 5, 1e-3);
    EXPECT_NEAR(vc().jumpDuration.current, 0.38f, 1e-5);
    // One step used 0.02 s of the 0.4 s, and 0.5 s more covers the remaining 0.38 s; the timer
    // stops at 0 rather than going negative.
    world.Simulate(0.5f);
    EXPECT_FALSE(vc().isJumping) << "0.4 s of lift";
    EXPECT_FLOAT_EQ(vc().jumpDuration.current, 0);
}

// While boosting in the lift phase the machine is pushed along its own forward axis by
// jumpForce × jumpBoostForceMultiplier = 40 m/s², whatever its mass.
TEST_F(MotorcycleBaseTest, BoostedLiftPushesAlongTheMachinesForward) {
    m.rb->isKinematic = false;
    m.root->transform().SetRotation(Quat::AngleAxis(90, Vec3::up));  // forward is world +X
    // The lift phase is set up by hand instead of through Jump, so the take-off impulse does not
    // add to the sideways speed and x shows the boost push alone: 40 × 0.02 = 0.8 m/s.
    vc().isJumping = true;
    vc().jumpDuration.current = 0.4f;
    vc().boostInput = true;
    vc().UpdateJump(0.02f);
    StepPhysics(world);
    Vector3 v = m.rb->velocity();
    EXPECT_NEAR(v.x, 40 * 0.02f, 1e-4);
    EXPECT_NEAR(v.y, 5, 1e-4);
    EXPECT_NEAR(v.z, 0, 1e-4);
}

TEST_F(MotorcycleBaseTest, DownForcePressesAlongTheMachinesDownOnlyWhenGrounded) {
    struct Row {
        bool grounded;
        float speed;    // km/h, as measured
        float expectX;  // m/s gained along world +X in one 0.02 s step on 200 kg
        const char* what;
    } rows[] = {
        {true, 36, 36 * 15 / 200.0f * 0.02f, "36 km/h × 15 = 540 N"},
        {false, 36, 0, "in the air: none"},
        {true, 0, 0, "standing: none"},
    };
    m.rb->isKinematic = false;
    // Rolled onto its side: the machine's own down is world +X.
    m.root->transform().SetRotation(Quat::AngleAxis(90, Vec3::forward));
    for (const Row& r : rows) {
        // Without this the 0.054 m/s gained in the first row (540 N / 200 kg × 0.02 s) would carry
        // over into the rows that expect 0.
        m.rb->SetVelocity(Vec3::zero);
        vc().isGrounded = r.grounded;
        vc().maxSpeed.current = r.speed;
        vc().UpdateDownForce();
        StepPhysics(world);
        EXPECT_NEAR(m.rb->velocity().x, r.expectX, 1e-4) << r.what;
        EXPECT_NEAR(m.rb->velocity().y, 0, 1e-4) << r.what;
    }
}

TEST_F(MotorcycleBaseTest, WhoMayGetOn) {
    RecordingRider& a = world.Spawn<RecordingRider>("A");
    RecordingRider& b = world.Spawn<RecordingRider>("B");
    EXPECT_TRUE(vc().IsAvailableGetOn(&a));
    vc().EnterActionState(&a);
    EXPECT_TRUE(vc().IsAvailableGetOn(&a)) << "the rider already on";
    EXPECT_FALSE(vc().IsAvailableGetOn(&b)) << "another rider is on";
    // Getting off starts the stabiliser, and while it runs the machine refuses a new rider even
    // though nobody is on it.
    vc().ExitActionState(false);
    EXPECT_FALSE(vc().IsAvailableGetOn(&b)) << "the stabiliser is running";
    vc().SetIsAvailable(false);
    EXPECT_FALSE(vc().IsAvailableGetOn(&b));
}

TEST_F(MotorcycleBaseTest, StabiliserFreezesTheMachineOnceGroundedAfterItsDelay) {
    RecordingRider& a = world.Spawn<RecordingRider>("A");
    vc().EnterActionState(&a);
    EXPECT_FALSE(m.rb->isKinematic);
    vc().ExitActionState(false);
    vc().isGrounded = false;
    world.Simulate(1.5f);
    EXPECT_FALSE(m.rb->isKinematic) << "in the air the stabiliser keeps waiting";
    EXPECT_TRUE(vc().stabilizerCoroutine);
    // At rest on the ground: the machine is frozen rather than waiting forever.
    m.rb->SetVelocity(Vec3::zero);
    // The delay ran out during the 1.5 s in the air, so the first step that finds the machine
    // grounded ends the wait, freezes the body and opens the machine to riders again.
    vc().isGrounded = true;
    world.Step();
    EXPECT_TRUE(m.rb->isKinematic);
    EXPECT_FALSE(vc().stabilizerCoroutine);
    EXPECT_TRUE(vc().IsAvailableGetOn(&a));
}

TEST_F(MotorcycleBaseTest, EnteringStopsARunningStabiliser) {
    RecordingRider& a = world.Spawn<RecordingRider>("A");
    vc().EnterActionState(&a);
    vc().ExitActionState(false);
    // The ground condition is met, so the delay alone holds the stabiliser back at 0.5 s. The
    // further 1.0 s after re-entry goes past the point where a leftover run would have frozen the
    // body.
    vc().isGrounded = true;
    world.Simulate(0.5f);
    vc().EnterActionState(&a);
    EXPECT_FALSE(vc().stabilizerCoroutine);
    world.Simulate(1.0f);
    EXPECT_FALSE(m.rb->isKinematic) << "the stopped stabiliser must not freeze a ridden machine";
}

}  // namespace
}  // namespace sawari::test
