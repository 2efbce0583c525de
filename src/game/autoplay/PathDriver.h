#pragma once
// Steering and speed along a path of world points, for anything steered by a stick: the car
// and the motorcycle. It looks ahead along the path for where to point, slows down early enough
// for the sharpest bend ahead and for the end of the path, and stops on the end.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

struct DriveTuning {
    float cruiseSpeed = 12;      // m/s on a straight
    float arriveSpeed = 1.2f;    // m/s over the last metres
    float lateralAccel = 3.5f;   // m/s² allowed in a bend
    float brakeDecel = 3.5f;     // m/s² planned when slowing down
    float lookMin = 3.5f;        // m of lookahead at a standstill
    float lookPerSpeed = 0.7f;   // more lookahead per m/s
    float lookMax = 12;          // m
    float fullSteerAngle = 30;   // degrees off the lookahead point that take full stick
    float stopWithin = 0.8f;     // m from the end counts as there
    float throttleGain = 0.35f;  // stick per m/s of speed error
    float brakeLag = 0.6f;       // s between planning to slow down and slowing down
};

// Where the vehicle is: its position, its heading (any length, on the ground plane) and its
// speed along that heading (negative when rolling backwards).
struct DrivePose {
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    float speed = 0;
};

// The stick this frame: throttle in -1..1 (negative brakes, or reverses at a stop), steer in
// -1..1 (positive right).
struct DriveCommand {
    float throttle = 0;
    float steer = 0;
    bool arrived = false;
};

class PathDriver {
public:
    DriveTuning tuning;

    // A new path to follow; `reverse` drives it backwards (the vehicle's back leads).
    void SetPath(std::vector<Vector3> path, bool reverse = false);
    DriveCommand Step(const DrivePose& pose);

    const std::vector<Vector3>& path() const { return path_; }
    bool reverse() const { return reverse_; }
    float remaining() const { return remaining_; }      // m along the path to its end
    float targetSpeed() const { return targetSpeed_; }  // m/s wanted at the last step
    float crossTrack() const { return crossTrack_; }    // m off the path at the last step

private:
    void Project(const Vector3& p);
    Vector3 PointAhead(float distance) const;
    float SpeedForBends(float lookahead, float lag) const;

    std::vector<Vector3> path_;
    std::vector<float> along_;  // m from the start to each point
    bool reverse_ = false;
    int segment_ = 0;  // the segment the vehicle was last projected on
    float at_ = 0;     // m along the path of that projection
    float remaining_ = 0;
    float targetSpeed_ = 0;
    float crossTrack_ = 0;
};

}  // namespace sawari
