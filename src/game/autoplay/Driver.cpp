/*
 * Turns PathDriver's commands into stick and hand brake, one frame per Step call. SetWay comes
 * first; BackUp then interrupts the way for a while, and Step resumes it by itself. Controls stay
 * as last set until the next Step or Release.
 */
#include "game/autoplay/Driver.h"

#include <cmath>

#include "game/autoplay/FlatMath.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

DrivePose PoseOf(const Transform& t, const Rigidbody* body) {
    DrivePose pose;
    pose.position = t.position();
    pose.forward = t.forward();
    Vector3 v = body ? body->velocity() : Vector3(0);
    Vector3 f{pose.forward.x, 0, pose.forward.z};
    float len = FlatLength(f);
    // Signed speed along the flattened heading: velocity (3, 0, 4) with forward (0, 0, 1) gives 4,
    // and rolling back is negative. A nose pointing straight up or down has no ground heading and
    // gives 0.
    pose.speed = len > 1e-4f ? (v.x * f.x + v.z * f.z) / len : 0.0f;
    return pose;
}

Driver::Driver() {
    path.tuning.cruiseSpeed = 13;
    path.tuning.lateralAccel = 3.0f;
    path.tuning.brakeDecel = 3.0f;
    path.tuning.fullSteerAngle = 25;
    path.tuning.stopWithin = 1.0f;
}

void Driver::SetWay(std::vector<Vector3> way, bool reverse) {
    path.SetPath(std::move(way), reverse);
    backUntil_ = 0;
}

void Driver::BackUp(double now) {
    // Called at 10 s, it backs up until 11.8 s. Steps in between leave lastSteer_ alone, so it
    // still holds the wheel from before the obstacle.
    backUntil_ = now + 1.8;
    // The nose swings away from where the wheel pointed into the obstacle.
    backSteer_ = lastSteer_ > 0 ? -1.0f : 1.0f;
    if (path.reverse()) backSteer_ = -backSteer_;
}

bool Driver::Step(const Transform& car, const Rigidbody* body, double now, ScriptedInput& input) {
    DrivePose pose = PoseOf(car, body);
    if (backUntil_ > 0) {
        if (now < backUntil_) {
            // Away from the obstacle: the other way from the way we drive.
            input.SetAxis("Vertical", path.reverse() ? 1.0f : -1.0f);
            input.SetAxis("Horizontal", backSteer_);
            input.SetKey("Space", false);
            return false;
        }
        backUntil_ = 0;
    }
    DriveCommand c = path.Step(pose);
    lastSteer_ = c.steer;
    input.SetAxis("Vertical", c.throttle);
    input.SetAxis("Horizontal", c.arrived ? 0.0f : c.steer);
    bool stopped = c.arrived && std::abs(pose.speed) < 0.3f;
    input.SetKey("Space", c.arrived);
    // PathDriver still brakes at 0.25, and a held brake would turn into reverse, so the stick is
    // centred and the hand brake holds the car.
    if (stopped) input.SetAxis("Vertical", 0);
    return stopped;
}

void Driver::Release(ScriptedInput& input) {
    input.SetAxis("Vertical", 0);
    input.SetAxis("Horizontal", 0);
    input.SetKey("Space", false);
    input.SetKey("LeftShift", false);
}

}  // namespace sawari
