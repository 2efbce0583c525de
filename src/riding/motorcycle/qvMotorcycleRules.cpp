/*
 * Turns throttle, gear and measured speed into engine RPM, brake amount, gear choice and wheel
 * torques. Nothing is stored between calls: past values such as the last brake or the current RPM
 * come in as arguments, and results go back for the caller to apply. BrakeAmount and GearTarget
 * share one throttle dead band.
 */
#include "riding/motorcycle/qvMotorcycleRules.h"

#include <algorithm>

namespace sawari {

namespace {
constexpr float kKmhPerMs = 3.6f;
constexpr float kThrottleBand = 0.2f;  // |throttle| at or below: no gear or brake change
constexpr float kRollingSpeed = 0.5f;  // m/s: slower than this the throttle does not brake
constexpr float kFootBrakeMin = 0.2f;  // brake amount from which the foot brake acts
}  // namespace

float qvMotorcycleRules::SpeedProportion(float speedKmh, float localVelocityZ, float reverseCap,
                                         float forwardCap) {
    // With caps of 5 and 30, 15 km/h gives 0.5 forward but is clamped to 1 when rolling back.
    // Standing still counts as reverse.
    float cap = localVelocityZ > 0 ? forwardCap : reverseCap;
    if (cap == 0) return 0;
    return Mathf::Clamp01(speedKmh / cap);
}

qvEngineRPM qvMotorcycleRules::EngineOnRPM(float t, int gear, float idleRPM, float topRPM) {
    float k = 0;
    // Throttle against the gear leaves the engine at idle. In gear -1 the sign is flipped: -0.5
    // between 800 and 8000 gives 800 + 7200 * 0.5 = 4400 and a proportion of 0.5.
    if (gear >= 0) {
        k = t >= 0 ? std::min(t, 1.0f) : 0.0f;
    } else {
        k = t <= 0 ? std::min(-t, 1.0f) : 0.0f;
    }
    qvEngineRPM out;
    out.rpm = idleRPM + (topRPM - idleRPM) * k;
    out.proportion =
        idleRPM == topRPM ? 0 : Mathf::Clamp01((out.rpm - idleRPM) / (topRPM - idleRPM));
    return out;
}

qvEngineRPM qvMotorcycleRules::EngineOffRPM(float currentRPM, float topRPM, float inertia,
                                            float deltaTime) {
    qvEngineRPM out;
    out.rpm = currentRPM + (0 - currentRPM) * Mathf::Clamp01(inertia * deltaTime);
    // Measured from 0 and not from idle, since the RPM falls below idle here: 800 of 8000 gives
    // 0.1, where the running engine gives 0.
    out.proportion = topRPM == 0 ? 0 : Mathf::Clamp01(out.rpm / topRPM);
    return out;
}

float qvMotorcycleRules::BrakeAmount(float throttle, float localVelocityZ, float lastBrake) {
    // Only throttle against the roll brakes: -0.6 at 3 m/s forward gives 0.6, but at 0.4 m/s it
    // gives 0, which frees WheelTorque to drive the wheel backwards.
    if (throttle < -kThrottleBand) return localVelocityZ > kRollingSpeed ? std::abs(throttle) : 0;
    if (throttle > kThrottleBand) return localVelocityZ < -kRollingSpeed ? std::abs(throttle) : 0;
    return lastBrake;
}

int qvMotorcycleRules::GearTarget(bool engineOn, bool handBrake, float throttle, int gear) {
    if (engineOn && !handBrake) {
        if (throttle > kThrottleBand) return 1;
        // One gear down per call, so from drive the first request is neutral and the next is
        // reverse.
        if (throttle < -kThrottleBand) return gear - 1;
    }
    return 0;
}

qvWheelTorqueCommand qvMotorcycleRules::WheelTorque(const qvWheelDriveFlags& w,
                                                    const qvDriveState& s) {
    qvWheelTorqueCommand c;
    auto brake = [&c](float t) {
        c.setBrake = true;
        c.brakeTorque = t;
    };
    auto motor = [&c](float t) {
        c.setMotor = true;
        c.motorTorque = t;
    };

    bool held = false;
    bool braking = false;
    if (s.handBrakeInput && w.hasHandbrake) {
        brake(s.maxBrakeTorque);
        held = true;
    }
    if (s.brakeInput >= kFootBrakeMin && !held && w.hasBrake) {
        brake(s.brakeInput * s.maxBrakeTorque);
        braking = true;
    }
    if (braking || (held && w.hasBrake)) {
        // An unset torque would keep the last drive working against the brake, so the motor is
        // zeroed explicitly.
        if (w.hasPower) motor(0);
        return c;
    }
    // Also lifts a hand-brake torque from a held wheel that has no foot brake.
    brake(0);
    if (!w.hasPower) return c;
    if (held) {
        motor(0);
        return c;
    }

    // At half throttle with 2500 N·m and a boost factor of 2, a rear wheel gets 2500 and a front
    // wheel 1250. Negative throttle gives negative torque, which is how reverse drives.
    float drive = s.throttle * (s.boostInput && !w.isFrontWheel ? s.boostMultiplier : 1.0f) *
                  s.maxMotorTorque;
    bool overSpeed = false;
    if (s.gear >= 1) {
        if (!s.boostInput) {
            if (s.speed > s.forwardCap) {
                overSpeed = true;
            } else if (s.speed > s.boostCap) {
                motor(kOverLimitTorque);
            } else {
                motor(drive);
            }
        } else {
            // Boost lifts the forward cap: at 40 km/h with caps of 30 and 50 the wheel still gets
            // full drive, and releasing boost there starts the pull toward 30.
            motor(s.speed > s.boostCap ? kOverLimitTorque : drive);
        }
    } else if (s.gear == 0) {
        motor(drive);
    } else {
        if (s.speed > s.reverseCap) {
            overSpeed = true;
        } else if (s.speed > s.reverseOverSpeed) {
            motor(kOverLimitTorque);
        } else {
            motor(drive);
        }
    }
    if (overSpeed) {
        motor(0);
        c.overSpeed = true;
        // Neutral never sets overSpeed, so a gear that is not positive means reverse here.
        c.overSpeedCap = s.gear > 0 ? s.forwardCap : s.reverseCap;
    }
    return c;
}

Vector3 qvMotorcycleRules::ClampMaxVelocityBySpeed(const Vector3& source, float maxSpeedKmh) {
    float limit = maxSpeedKmh / kKmhPerMs;
    float length = Vec3::Magnitude(source);
    // A zero vector returns here for any cap of 0 or more, which keeps the division below from
    // meeting a zero length.
    if (length <= limit) return source;
    return source * (limit / length);
}

Vector3 qvMotorcycleRules::OverSpeedPull(const Vector3& v, float capKmh, float inertia,
                                         float deltaTime) {
    Vector3 c = ClampMaxVelocityBySpeed(v, capKmh);
    // At or below the cap both vectors are equal and nothing changes. The clamped share keeps a
    // long step from overshooting the cap.
    return v + (c - v) * Mathf::Clamp01(inertia * deltaTime);
}

}  // namespace sawari
