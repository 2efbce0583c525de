#pragma once
// The machine's engine model as pure rules, so the controller and the tests share one copy:
// speed share of the cap, engine RPM, brake band, gear choice, and the drive and brake torque
// decision for one wheel.
#include "platform/math/Math.h"

namespace sawari {

// What the torque rule needs to know about one wheel.
struct qvWheelDriveFlags {
    bool hasPower = true;
    bool hasBrake = true;
    bool hasHandbrake = false;
    bool isFrontWheel = false;
};

// The machine's state as the torque rule reads it, taken from the motorcycle each step
// (qvMotorcycleBase::DriveState), whose fields hold the tunables' defaults.
struct qvDriveState {
    bool handBrakeInput = false;
    float brakeInput = 0;  // 0..1
    int gear = 0;          // -1 reverse, 0 neutral, 1 drive
    bool boostInput = false;
    float speed = 0;             // km/h, measured
    float throttle = 0;          // input.z, -1..1
    float reverseCap = 0;        // km/h, maxSpeed.min
    float forwardCap = 0;        // km/h, maxSpeed.max
    float reverseOverSpeed = 0;  // km/h, boostSpeed.min
    float boostCap = 0;          // km/h, boostSpeed.max
    float maxMotorTorque = 0;    // N·m
    float maxBrakeTorque = 0;    // N·m
    float boostMultiplier = 0;
};

// The wheel calls the rule asks for, in order: brake first, then motor. A torque left unset
// keeps the wheel collider's last value.
struct qvWheelTorqueCommand {
    bool setBrake = false;
    float brakeTorque = 0;  // N·m
    bool setMotor = false;
    float motorTorque = 0;   // N·m
    bool overSpeed = false;  // pull the body's velocity toward overSpeedCap
    float overSpeedCap = 0;  // km/h
};

struct qvEngineRPM {
    float rpm = 0;
    float proportion = 0;  // 0..1
};

class qvMotorcycleRules {
public:
    // Motor torque a driven wheel gets once the machine is over a soft limit, N·m.
    static constexpr float kOverLimitTorque = -10.0f;

    // Share of the cap in the direction of travel, 0..1; a cap of 0 gives 0.
    static float SpeedProportion(float speedKmh, float localVelocityZ, float reverseCap,
                                 float forwardCap);
    // Engine running: RPM follows the smoothed throttle between idle and top.
    static qvEngineRPM EngineOnRPM(float throttleSmooth, int gear, float idleRPM, float topRPM);
    // Engine off: RPM decays toward 0 at `inertia` per second.
    static qvEngineRPM EngineOffRPM(float currentRPM, float topRPM, float inertia, float deltaTime);
    // Brake amount from the throttle; inside the dead band the last amount stays.
    static float BrakeAmount(float throttle, float localVelocityZ, float lastBrake);
    // The gear SetGear is asked for this step.
    static int GearTarget(bool engineOn, bool handBrake, float throttle, int gear);
    static qvWheelTorqueCommand WheelTorque(const qvWheelDriveFlags& wheel, const qvDriveState& s);
    // `source` cut to `maxSpeedKmh` (km/h) when longer, direction kept.
    static Vector3 ClampMaxVelocityBySpeed(const Vector3& source, float maxSpeedKmh);
    // Over-speed pull: v moves toward its clamped self by clamp01(inertia × dt) of the gap.
    static Vector3 OverSpeedPull(const Vector3& velocity, float capKmh, float inertia,
                                 float deltaTime);
};

}  // namespace sawari
