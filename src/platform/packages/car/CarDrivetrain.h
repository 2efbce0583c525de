#pragma once
// Engine and automatic gearbox of a car: engine speed from the driven wheels, torque from the
// torque curve, gears chosen by engine speed. Plain data and arithmetic, no scene.
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace sawari {

class CarDrivetrain {
public:
    // Tunables.
    AnimationCurve torqueCurve{{800, 120}, {2500, 175}, {4500, 190}, {6200, 165}, {7000, 140}};
    float idleRPM = 800;
    float maxRPM = 7000;
    float shiftUpRPM = 5600;
    float shiftDownRPM = 2400;
    float shiftTime = 0.25f;  // s without drive while the clutch is out
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.9f};
    float reverseRatio = 3.2f;
    float finalDrive = 4.1f;
    float efficiency = 0.85f;
    float launchRPM = 2800;  // engine speed the clutch slips at when pulling away

    // State.
    int gear = 1;  // 1..gearRatios.size(), -1 in reverse
    float rpm = 800;

    float Ratio() const;
    // Engine speed from the driven wheels' mean spin (rev/min of the wheel) and the throttle;
    // at low road speed the clutch slips, so the engine runs up toward the launch speed.
    void UpdateRPM(float wheelRPM, float throttle, bool running);
    // Picks the gear for the engine speed; `reverse` puts the box in reverse. Returns true on a
    // shift (the caller pauses the drive for shiftTime and plays the click).
    bool Shift(bool reverse);
    // Drive torque at the axle, N·m, for the throttle in 0..1 (0 above the rev limit).
    float AxleTorque(float throttle) const;
};

}  // namespace sawari
