/*
 * Turns wheel speed and throttle into engine speed, a gear choice and axle torque. UpdateRPM
 * stores the engine speed that Shift and AxleTorque then read, so it has to run before them in a
 * step.
 */
#include "platform/packages/car/CarDrivetrain.h"

#include <algorithm>
#include <cmath>

namespace sawari {

float CarDrivetrain::Ratio() const {
    if (gear < 0) return -reverseRatio * finalDrive;
    // Gear 0 counts as first and a gear past the list as the top one; gearRatios must not be
    // empty. First gear by default gives 3.3 * 4.1 = 13.53.
    int index = std::clamp(gear, 1, static_cast<int>(gearRatios.size())) - 1;
    return gearRatios[static_cast<size_t>(index)] * finalDrive;
}

void CarDrivetrain::UpdateRPM(float wheelRPM, float throttle, bool running) {
    if (!running) {
        rpm = 0;
        return;
    }
    // Wheels turning against the gear (rolling back in first) do not spin the engine up.
    float fromWheels = std::max(0.0f, wheelRPM * Ratio());
    float slipping = idleRPM + (launchRPM - idleRPM) * std::clamp(throttle, 0.0f, 1.0f);
    rpm = std::clamp(std::max(fromWheels, slipping), idleRPM, maxRPM);
}

bool CarDrivetrain::Shift(bool reverse) {
    if (reverse) {
        if (gear == -1) return false;
        gear = -1;
        return true;
    }
    if (gear < 0) {
        gear = 1;
        return true;
    }
    const int top = static_cast<int>(gearRatios.size());
    // From 5600 rpm in first, second brings about 5600 * 2.1 / 3.3 = 3564, still above
    // shiftDownRPM, so the box does not hunt.
    if (rpm > shiftUpRPM && gear < top) {
        ++gear;
        return true;
    }
    if (rpm < shiftDownRPM && gear > 1) {
        --gear;
        return true;
    }
    return false;
}

float CarDrivetrain::AxleTorque(float throttle) const {
    if (rpm >= maxRPM) return 0;
    return torqueCurve.Evaluate(rpm) * Ratio() * efficiency * std::clamp(throttle, 0.0f, 1.0f);
}

}  // namespace sawari
