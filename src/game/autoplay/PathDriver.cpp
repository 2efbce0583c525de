#include "game/autoplay/PathDriver.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/FlatMath.h"

namespace sawari {

namespace {
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

// Signed degrees from `from` to `to` about up; positive turns right (x east of z north).
float SignedYaw(const Vector3& from, const Vector3& to) {
    float cross = from.z * to.x - from.x * to.z;
    float dot = from.x * to.x + from.z * to.z;
    return std::atan2(cross, dot) * Mathf::Rad2Deg;
}
}  // namespace

void PathDriver::SetPath(std::vector<Vector3> path, bool reverse) {
    path_ = std::move(path);
    reverse_ = reverse;
    along_.assign(path_.size(), 0);
    for (size_t i = 1; i < path_.size(); ++i) {
        along_[i] = along_[i - 1] + FlatLength(path_[i] - path_[i - 1]);
    }
    segment_ = 0;
    at_ = 0;
    remaining_ = along_.empty() ? 0 : along_.back();
    targetSpeed_ = 0;
    crossTrack_ = 0;
}

// The nearest point on the next few segments; never backwards, so a path that passes near
// itself is not short-cut.
void PathDriver::Project(const Vector3& p) {
    const int last = static_cast<int>(path_.size()) - 2;
    float best = Mathf::Infinity;
    int bestSegment = segment_;
    float bestAt = at_;
    for (int i = segment_; i <= std::min(segment_ + 8, last); ++i) {
        Vector3 a = Flat(path_[static_cast<size_t>(i)]);
        Vector3 ab = Flat(path_[static_cast<size_t>(i) + 1]) - a;
        float len2 = Vec3::Dot(ab, ab);
        float t = len2 > 1e-6f ? std::clamp(Vec3::Dot(Flat(p) - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        Vector3 q = a + ab * t;
        float d = FlatLength(Flat(p) - q);
        if (d < best - 1e-4f) {
            best = d;
            bestSegment = i;
            bestAt = along_[static_cast<size_t>(i)] + std::sqrt(len2) * t;
        }
    }
    segment_ = bestSegment;
    at_ = std::max(at_, bestAt);
    crossTrack_ = best;
    remaining_ = along_.back() - at_;
}

Vector3 PathDriver::PointAhead(float distance) const {
    float s = at_ + distance;
    if (s >= along_.back()) {
        // Past the end: carry on along the last segment, so the nose keeps pointing the same way.
        Vector3 dir = Flat(path_.back() - path_[path_.size() - 2]);
        float len = FlatLength(dir);
        return len > 1e-4f ? path_.back() + dir * ((s - along_.back()) / len) : path_.back();
    }
    auto it = std::upper_bound(along_.begin(), along_.end(), s);
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - along_.begin() - 1, 0));
    float len = along_[i + 1] - along_[i];
    float t = len > 1e-6f ? (s - along_[i]) / len : 0.0f;
    return path_[i] + (path_[i + 1] - path_[i]) * t;
}

// The highest speed from which the sharpest bend within reach can still be taken: a bend of
// angle θ over the metres around its corner allows sqrt(a / κ), and braking toward it earns
// the rest.
float PathDriver::SpeedForBends(float reach, float lag) const {
    float allowed = tuning.cruiseSpeed;
    for (size_t i = static_cast<size_t>(segment_) + 1; i + 1 < path_.size(); ++i) {
        float distance = along_[i] - at_;
        if (distance > reach) break;
        Vector3 in = Flat(path_[i] - path_[i - 1]);
        Vector3 out = Flat(path_[i + 1] - path_[i]);
        float lenIn = FlatLength(in), lenOut = FlatLength(out);
        if (lenIn < 1e-3f || lenOut < 1e-3f) continue;
        float angle = std::abs(SignedYaw(in, out)) * Mathf::Deg2Rad;
        float span = std::max(0.5f * (lenIn + lenOut), 2.0f);
        float curvature = angle / span;
        if (curvature < 1e-4f) continue;
        float bend = std::sqrt(tuning.lateralAccel / curvature);
        float fromHere =
            std::sqrt(bend * bend + 2 * tuning.brakeDecel * std::max(distance - lag, 0.0f));
        allowed = std::min(allowed, fromHere);
    }
    return allowed;
}

DriveCommand PathDriver::Step(const DrivePose& pose) {
    DriveCommand c;
    if (path_.size() < 2) {
        c.arrived = true;
        c.throttle = pose.speed > 0.3f ? -1.0f : (pose.speed < -0.3f ? 1.0f : 0.0f);
        return c;
    }
    Project(pose.position);
    const float speed = reverse_ ? -pose.speed : pose.speed;  // along the way we drive
    const float toEnd = FlatLength(Flat(path_.back() - pose.position));
    if (std::min(remaining_, toEnd) <= tuning.stopWithin || remaining_ <= 0.05f) {
        c.arrived = true;
        // Hold it: brake against whichever way it still rolls.
        c.throttle = pose.speed > 0.2f ? -1.0f : (pose.speed < -0.2f ? 1.0f : 0.0f);
        targetSpeed_ = 0;
        return c;
    }
    float look = std::clamp(tuning.lookMin + tuning.lookPerSpeed * std::abs(speed), tuning.lookMin,
                            tuning.lookMax);
    Vector3 aim = Flat(PointAhead(look) - pose.position);
    Vector3 heading = Flat(reverse_ ? -pose.forward : pose.forward);
    float off = SignedYaw(heading, aim);
    float steer = std::clamp(off / tuning.fullSteerAngle, -1.0f, 1.0f);
    // Backing up, the front swings the other way.
    c.steer = reverse_ ? -steer : steer;

    float stopping =
        std::sqrt(tuning.arriveSpeed * tuning.arriveSpeed +
                  2 * tuning.brakeDecel * std::max(remaining_ - tuning.stopWithin, 0.0f));
    float reach = speed * speed / (2 * tuning.brakeDecel) + 15;
    // The brakes take a moment to follow the plan: start that much earlier.
    const float lag = std::max(speed, 0.0f) * tuning.brakeLag;
    targetSpeed_ = std::min({tuning.cruiseSpeed, stopping, SpeedForBends(reach, lag)});
    // Far off the heading, crawl round first.
    if (std::abs(off) > 60) targetSpeed_ = std::min(targetSpeed_, 3.0f);
    float error = targetSpeed_ - speed;
    // Brakes bite harder than the throttle pulls, and braking late overshoots: twice the gain.
    float push = error > 0 ? error * tuning.throttleGain + 0.15f : error * tuning.throttleGain * 2;
    push = std::clamp(push, -1.0f, 1.0f);
    if (speed < -0.3f) push = 1;  // rolling the wrong way: drive out of it
    c.throttle = reverse_ ? -push : push;
    return c;
}

}  // namespace sawari
