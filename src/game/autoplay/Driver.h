#pragma once
// Drives the car along a way through the scripted stick: "Vertical" for throttle and brake
// (held at a stop it reverses), "Horizontal" to steer, and the hand brake held once there.
// Stuck against something, it backs up a little with the wheel the other way and tries again.
#include <vector>

#include "game/autoplay/PathDriver.h"

namespace sawari {

class ScriptedInput;
class Transform;
class Rigidbody;

class Driver {
public:
    Driver();
    void SetWay(std::vector<Vector3> way, bool reverse);
    // One frame: reads the car, puts the stick on the input. True once stopped at the end.
    bool Step(const Transform& car, const Rigidbody* body, double now, ScriptedInput& input);
    // Backs away from what holds the car for a moment, then carries on along the way.
    void BackUp(double now);
    bool backingUp() const { return backUntil_ > 0; }
    // Lets go of every control it holds.
    static void Release(ScriptedInput& input);

    PathDriver path;

private:
    double backUntil_ = 0;
    float backSteer_ = 0;
    float lastSteer_ = 0;
};

// Where a body is and how fast it goes along its own heading.
DrivePose PoseOf(const Transform& t, const Rigidbody* body);

}  // namespace sawari
