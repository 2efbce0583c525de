#pragma once
// Rides the motorcycle along a way through the scripted stick ("Vertical" throttle and brake,
// "Horizontal" steer), gentler than the car in bends since the machine leans into them.
#include <vector>

#include "game/autoplay/PathDriver.h"

namespace sawari {

class ScriptedInput;
class Transform;
class Rigidbody;

class Rider {
public:
    Rider();
    void SetWay(std::vector<Vector3> way);
    // One frame; true once stopped at the end.
    bool Step(const Transform& bike, const Rigidbody* body, double now, ScriptedInput& input);
    // Rolls back a little, straight, away from what holds the front wheel.
    void BackUp(double now) { backUntil_ = now + 1.5; }
    bool backingUp() const { return backUntil_ > 0; }
    // Lying on its side, as a person would see it.
    static bool Overturned(const Transform& bike);

    PathDriver path;

private:
    double backUntil_ = 0;
};

}  // namespace sawari
