/*
 * Turns the path follower's command into the two stick axes each frame, unless a timed roll back
 * is running, which overrides the path.
 */
#include "game/autoplay/Rider.h"

#include <cmath>

#include "game/autoplay/Driver.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace sawari {

Rider::Rider() {
    path.tuning.cruiseSpeed = 8;
    path.tuning.lateralAccel = 2.5f;
    path.tuning.brakeDecel = 2.5f;
    path.tuning.fullSteerAngle = 35;
    path.tuning.stopWithin = 1.0f;
    path.tuning.arriveSpeed = 1.0f;
}

void Rider::SetWay(std::vector<Vector3> way) {
    path.SetPath(std::move(way), false);
}

bool Rider::Step(const Transform& bike, const Rigidbody* body, double now, ScriptedInput& input) {
    DrivePose pose = PoseOf(bike, body);
    if (backUntil_ > 0) {
        if (now < backUntil_) {
            input.SetAxis("Vertical", -1);
            input.SetAxis("Horizontal", 0);
            return false;
        }
        // Zero means no roll back, so backingUp() holds until the first Step at or after the
        // deadline.
        backUntil_ = 0;
    }
    DriveCommand c = path.Step(pose);
    input.SetAxis("Vertical", c.throttle);
    input.SetAxis("Horizontal", c.arrived ? 0.0f : c.steer);
    // Reaching the end is not enough: the path's throttle stays on the stick until the speed is
    // under 0.4 m/s either way.
    bool stopped = c.arrived && std::abs(pose.speed) < 0.4f;
    if (stopped) input.SetAxis("Vertical", 0);
    return stopped;
}

bool Rider::Overturned(const Transform& bike) {
    // The up vector's y is the cosine of the tilt, so 0.45 is about 63 degrees from upright.
    return bike.up().y < 0.45f;
}

}  // namespace sawari
