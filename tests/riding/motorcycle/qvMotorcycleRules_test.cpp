#include "riding/motorcycle/qvMotorcycleRules.h"

#include <gtest/gtest.h>

#include "riding/motorcycle/qvMotorcycle.h"

namespace sawari {
namespace {

TEST(MotorcycleRules, SpeedProportionUsesTheCapOfTheDirectionOfTravel) {
    struct Row {
        float kmh, localZ, reverseCap, forwardCap, expected;
    } rows[] = {
        {15, 4.2f, 5, 30, 0.5f},     // forward: 15 of 30
        {2.5f, -0.7f, 5, 30, 0.5f},  // backward: 2.5 of 5
        {15, -4.2f, 5, 30, 1.0f},    // backward faster than the reverse cap is clamped
        {0, 0, 5, 30, 0.0f},         // standing: the reverse cap is used, 0 of it
        {10, 2.8f, 5, 0, 0.0f},      // a zero cap gives 0, no division
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(
            qvMotorcycleRules::SpeedProportion(r.kmh, r.localZ, r.reverseCap, r.forwardCap),
            r.expected)
            << r.kmh << " km/h, local z " << r.localZ;
    }
}

TEST(MotorcycleRules, EngineRPMFollowsTheThrottleOfTheGearsDirection) {
    struct Row {
        float throttle;
        int gear;
        float rpm, proportion;
    } rows[] = {
        {0.5f, 1, 4400, 0.5f},    // drive, half throttle: halfway from 800 to 8000
        {-0.5f, 0, 800, 0.0f},    // neutral ignores a backward throttle: idle
        {-0.5f, -1, 4400, 0.5f},  // reverse loads the engine with a backward throttle
        {0.5f, -1, 800, 0.0f},    // reverse with a forward throttle: idle
        {1.5f, 1, 8000, 1.0f},    // load is capped at 1
        {0.0f, 1, 800, 0.0f},     // idle
    };
    for (const Row& r : rows) {
        qvEngineRPM e = qvMotorcycleRules::EngineOnRPM(r.throttle, r.gear, 800, 8000);
        EXPECT_FLOAT_EQ(e.rpm, r.rpm) << r.throttle << " in gear " << r.gear;
        EXPECT_FLOAT_EQ(e.proportion, r.proportion) << r.throttle << " in gear " << r.gear;
    }
    // Equal bounds: the proportion is 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(qvMotorcycleRules::EngineOnRPM(1, 1, 3000, 3000).proportion, 0);
}

TEST(MotorcycleRules, EngineOffRPMDecaysByInertiaTimesStep) {
    qvEngineRPM e = qvMotorcycleRules::EngineOffRPM(4000, 8000, 0.1f, 0.02f);
    EXPECT_NEAR(e.rpm, 4000 * (1 - 0.002), 1e-3);
    EXPECT_NEAR(e.proportion, 3992.0 / 8000.0, 1e-6);
    EXPECT_FLOAT_EQ(qvMotorcycleRules::EngineOffRPM(4000, 0, 0.1f, 0.02f).proportion, 0);
    // A rate times step above 1 lands on 0 at once, never below.
    EXPECT_FLOAT_EQ(qvMotorcycleRules::EngineOffRPM(4000, 8000, 100, 0.02f).rpm, 0);
}

TEST(MotorcycleRules, BrakeBand) {
    struct Row {
        float throttle, localZ, last, expected;
    } rows[] = {
        {-0.8f, 3.0f, 0.0f, 0.8f},   // pulling back while rolling forward brakes
        {-0.8f, 0.5f, 0.6f, 0.0f},   // ... but not at 0.5 m/s or slower
        {-0.8f, -2.0f, 0.6f, 0.0f},  // pulling back while reversing: no brake
        {0.7f, -2.0f, 0.0f, 0.7f},   // throttle forward while rolling backward brakes
        {0.7f, -0.5f, 0.6f, 0.0f},   // ... but not at exactly -0.5 m/s
        {0.7f, 3.0f, 0.6f, 0.0f},    // throttle forward while rolling forward: no brake
        {0.2f, 3.0f, 0.6f, 0.6f},    // inside the band (inclusive) the last amount stays
        {-0.2f, 3.0f, 0.6f, 0.6f},  {0.0f, -3.0f, 0.9f, 0.9f},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(qvMotorcycleRules::BrakeAmount(r.throttle, r.localZ, r.last), r.expected)
            << "throttle " << r.throttle << " at " << r.localZ << " m/s";
    }
}

TEST(MotorcycleRules, GearTargetWalksOneStepBackPerCall) {
    struct Row {
        bool engineOn, handBrake;
        float throttle;
        int gear, expected;
    } rows[] = {
        {true, false, 0.5f, 0, 1},     // forward throttle selects drive
        {true, false, 0.5f, -1, 1},    // ... from reverse too
        {true, false, -0.5f, 1, 0},    // pulling back: drive -> neutral
        {true, false, -0.5f, 0, -1},   // ... then neutral -> reverse
        {true, false, -0.5f, -1, -2},  // asks for -2; SetGear refuses it
        {true, false, 0.2f, 1, 0},     // inside the band: neutral
        {true, true, 0.9f, 1, 0},      // hand brake: neutral
        {false, false, 0.9f, 1, 0},    // engine off: neutral
    };
    for (const Row& r : rows) {
        EXPECT_EQ(qvMotorcycleRules::GearTarget(r.engineOn, r.handBrake, r.throttle, r.gear),
                  r.expected)
            << "throttle " << r.throttle << " in gear " << r.gear;
    }
}

// The rule for one wheel: which torques are written, and whether the speed is pulled down.
TEST(MotorcycleRules, WheelTorqueRule) {
    const qvWheelDriveFlags rear{true, true, true, false};
    const qvWheelDriveFlags front{false, true, false, true};
    const qvWheelDriveFlags heldNoFootBrake{true, false, true, false};
    // The machine's own defaults: 2500 N·m of drive, 5000 of brake, caps 5 / 30 / 40 / 50 km/h.
    const qvMotorcycle machine;
    auto drive = [&machine](int gear, float speed, float throttle, bool boost) {
        qvDriveState s = machine.DriveState();
        s.gear = gear;
        s.speed = speed;
        s.throttle = throttle;
        s.boostInput = boost;
        return s;
    };
    struct Row {
        const char* what;
        qvWheelDriveFlags wheel;
        qvDriveState state;
        qvWheelTorqueCommand expected;
    };
    qvDriveState handBrake = drive(1, 10, 1, false);
    handBrake.handBrakeInput = true;
    qvDriveState footBrake = drive(1, 10, -0.6f, false);
    footBrake.brakeInput = 0.6f;
    qvDriveState weakBrake = drive(1, 10, 1, false);
    weakBrake.brakeInput = 0.19f;
    Row rows[] = {
        {"drive below the cap", rear, drive(1, 20, 1, false), {true, 0, true, 2500, false, 0}},
        {"drive over 30 km/h: no torque, pulled to 30",
         rear,
         drive(1, 31, 1, false),
         {true, 0, true, 0, true, 30}},
        {"boost doubles the rear torque",
         rear,
         drive(1, 31, 1, true),
         {true, 0, true, 5000, false, 0}},
        {"boost over 50 km/h: -10", rear, drive(1, 51, 1, true), {true, 0, true, -10, false, 0}},
        {"neutral: throttle drives with no speed check",
         rear,
         drive(0, 80, 0.5f, false),
         {true, 0, true, 1250, false, 0}},
        {"reverse below 5 km/h drives backwards",
         rear,
         drive(-1, 4, -1, false),
         {true, 0, true, -2500, false, 0}},
        {"reverse over 5 km/h: pulled to 5",
         rear,
         drive(-1, 6, -1, true),
         {true, 0, true, 0, true, 5}},
        {"front wheel without power only releases its brake",
         front,
         drive(1, 10, 1, true),
         {true, 0, false, 0, false, 0}},
        {"hand brake holds the rear wheel and cuts its motor",
         rear,
         handBrake,
         {true, 5000, true, 0, false, 0}},
        {"hand brake does not reach the front wheel",
         front,
         handBrake,
         {true, 0, false, 0, false, 0}},
        {"held wheel without foot brake: brake released, motor 0",
         heldNoFootBrake,
         handBrake,
         {true, 0, true, 0, false, 0}},
        {"foot brake scales the brake torque", rear, footBrake, {true, 3000, true, 0, false, 0}},
        {"foot brake on an unpowered wheel leaves the motor alone",
         front,
         footBrake,
         {true, 3000, false, 0, false, 0}},
        {"brake amount under 0.2 does not brake", rear, weakBrake, {true, 0, true, 2500, false, 0}},
    };
    for (const Row& r : rows) {
        qvWheelTorqueCommand c = qvMotorcycleRules::WheelTorque(r.wheel, r.state);
        EXPECT_EQ(c.setBrake, r.expected.setBrake) << r.what;
        EXPECT_FLOAT_EQ(c.brakeTorque, r.expected.brakeTorque) << r.what;
        EXPECT_EQ(c.setMotor, r.expected.setMotor) << r.what;
        EXPECT_FLOAT_EQ(c.motorTorque, r.expected.motorTorque) << r.what;
        EXPECT_EQ(c.overSpeed, r.expected.overSpeed) << r.what;
        EXPECT_FLOAT_EQ(c.overSpeedCap, r.expected.overSpeedCap) << r.what;
    }
}

TEST(MotorcycleRules, ClampAndPullKeepTheDirection) {
    // 36 km/h is 10 m/s; a (6, 0, 8) m/s velocity is exactly 10 m/s long.
    Vector3 atCap = qvMotorcycleRules::ClampMaxVelocityBySpeed({6, 0, 8}, 36);
    EXPECT_FLOAT_EQ(atCap.x, 6);
    EXPECT_FLOAT_EQ(atCap.z, 8);
    Vector3 cut = qvMotorcycleRules::ClampMaxVelocityBySpeed({12, 0, 16}, 36);
    EXPECT_NEAR(cut.x, 6, 1e-5);
    EXPECT_NEAR(cut.z, 8, 1e-5);
    // The pull closes 0.1 × 0.02 of the 10 m/s gap per step.
    Vector3 pulled = qvMotorcycleRules::OverSpeedPull({12, 0, 16}, 36, 0.1f, 0.02f);
    EXPECT_NEAR(Vec3::Magnitude(pulled), 20 - 10 * 0.002, 1e-4);
    EXPECT_NEAR(pulled.x / pulled.z, 0.75, 1e-6);
}

}  // namespace
}  // namespace sawari
